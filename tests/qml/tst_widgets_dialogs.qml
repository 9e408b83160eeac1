import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Theme
import Nuvra.Widgets

Item {
    id: root
    width: 800
    height: 900

    Component { id: bannerComponent; BannerDialog { title: "Titel"; image: "assets/banner/Banner_14_accident.webp" } }
    Component { id: buttonComponent; BannerDialogButton { text: "Los" } }
    Component { id: handlerComponent; ErrorHandler {} }
    Component { id: saveHostComponent; SaveFileDialogHost {} }
    Component { id: signalSpy; SignalSpy {} }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        function openBanner(properties) {
            const dialog = createTemporaryObject(bannerComponent, root, properties)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        // The dialog is built on the first ask; a typed whole path saves there with ".pdf", a
        // folder that does not exist is said in the dialog, which stays; cancelling answers empty.
        function test_saveAsDialogIsBuiltOnTheFirstAskAndAnswersThroughTheBridge() {
            const host = createTemporaryObject(saveHostComponent, root)
            compare(host.dialog, null)
            const bridge = findChild(host, "saveFileBridge")
            const answers = createTemporaryObject(signalSpy, root, { target: bridge, signalName: "answered" })

            bridge.asked("Lernplan Mai.pdf", "application/pdf")
            const dialog = host.dialog
            compare(dialog.objectName, "saveFileDialog")
            tryCompare(dialog, "opened", true)
            const place = findChild(dialog.contentItem, "saveAsPlace")
            verify(place.text.endsWith("/Lernplan Mai.pdf"), place.text)
            compare(place.selectedText, "Lernplan Mai")
            const save = findChild(dialog.contentItem, "saveAsSave")
            compare(save.text, "Speichern")

            place.text = "/no/such/folder/Plan"
            mouseClick(save)
            compare(answers.count, 0)
            const problem = findChild(dialog.contentItem, "saveAsProblem")
            verify(problem.visible && problem.text.indexOf("/no/such/folder") >= 0, problem.text)
            verify(dialog.visible)

            place.text = "/tmp/Plan"
            mouseClick(place)
            keyClick(Qt.Key_Return)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "/tmp/Plan.pdf")
            tryCompare(dialog, "visible", false)

            bridge.asked("notizen.txt", "text/plain")
            compare(host.dialog, dialog)
            tryCompare(dialog, "opened", true)
            compare(place.text, "/tmp/notizen.txt")  // in the folder saved to last
            mouseClick(findChild(dialog.contentItem, "saveAsCancel"))
            tryCompare(answers, "count", 2)
            compare(answers.signalArguments[1][0], "")
        }

        function test_defaultWeiterOnlyWithoutButtonAndContent() {
            const plain = openBanner({})
            const primary = findChild(plain.contentItem, "bannerPrimaryButton")
            verify(primary.visible)
            compare(primary.text, "Weiter")
            mouseClick(primary)
            tryCompare(plain, "visible", false)

            const filled = Qt.createQmlObject('import QtQuick.Controls; import Nuvra.Widgets; BannerDialog { title: "t"; image: ""; Label {} }', root)
            verify(filled.hasContent)
            compare(filled.primaryButton, null)
            filled.destroy()
        }

        function test_disabledButtonIgnoresPresses() {
            let presses = 0
            const button = createTemporaryObject(buttonComponent, root, { action: () => presses++, disabled: true })
            const dialog = openBanner({ button: button })
            const primary = findChild(dialog.contentItem, "bannerPrimaryButton")
            mouseClick(primary)
            compare(presses, 0)
            button.disabled = false
            mouseClick(primary)
            compare(presses, 1)
            verify(dialog.opened, "a button with its own action leaves the dialog open")
            dialog.close()
        }

        function test_bannerTitleFollowsTheTheme() {
            const dialog = openBanner({})
            const title = findChild(dialog.contentItem, "bannerTitle")
            compare(title.color, Qt.color("black"))
            // the theme's small headline, in the chosen font
            compare(title.font.pixelSize, Theme.text.headlineSmall.font.pixelSize)
            compare(title.font.family, Theme.fontFamily || "Roboto")
            dialog.close()
        }

        function test_nativeDialogCornerRadii() {
            const cases = [
                { options: 1, cancel: false, radii: [[12, 12]] },
                { options: 1, cancel: true, radii: [[12, 4]] },
                { options: 3, cancel: false, radii: [[12, 4], [4, 4], [4, 12]] },
                { options: 2, cancel: true, radii: [[12, 4], [4, 4]] },
            ]
            for (const c of cases) {
                const options = []
                for (let i = 0; i < c.options; ++i)
                    options.push({ text: "Option " + i, action: null })
                const finished = Dialogs.showNativeDialog(options, "Wähle", { showCancel: c.cancel })
                const dialog = DialogHost.top
                for (let i = 0; i < c.options; ++i) {
                    const button = findChild(dialog.contentItem, "nativeOption" + i)
                    compare([button.topRadius, button.bottomRadius], c.radii[i], JSON.stringify(c))
                }
                const cancel = findChild(dialog.contentItem, "nativeCancel")
                compare(cancel.visible, c.cancel)
                compare([cancel.topRadius, cancel.bottomRadius], [4, 12])
                dialog.close()
            }
        }

        function test_nativeDialogOptionClosesThenRuns() {
            let chosen = ""
            let done = false
            Dialogs.showNativeDialog([{ text: "A", action: () => chosen = "A" }], "Wähle", {}).then(() => done = true)
            const dialog = DialogHost.top
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Return)
            compare(chosen, "A")
            tryVerify(() => dialog.visible !== true, 3000, "closed")
            tryVerify(() => done)
        }

        function test_infoDialogDefaultsAndConfirm() {
            let confirmed = 0
            Dialogs.infoDialog("Gespeichert", { confirm: () => confirmed++ })
            const dialog = DialogHost.top
            compare(findChild(dialog.contentItem, "alertTitle").text, "Info")
            mouseClick(findChild(dialog.contentItem, "alertButton0"))
            compare(confirmed, 1)
            tryVerify(() => dialog.visible !== true, 3000, "closed")
        }

        function test_errorDialogForAStatusWithoutHandler() {
            DialogExtension.handle({ type: "request", kind: "badResponse", hasResponse: true, status: 404 })
            const dialog = DialogHost.top
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Unbekannter Fehler")
            compare(findChild(dialog.contentItem, "debugTileLabel").text, "Details (Status 404)")
            mouseClick(findChild(dialog.contentItem, "debugTileButton"))
            compare(findChild(dialog.contentItem, "debugTileDetails").text, "{}")
            mouseClick(findChild(dialog.contentItem, "bannerPrimaryButton"))
            tryVerify(() => dialog.visible !== true, 3000, "closed")
        }

        function test_callerHandlerRunsInsteadOfTheDialog() {
            let body = null
            const handler = createTemporaryObject(handlerComponent, root, { statusCode: 403, handler: (context, b) => { body = b; return "mine" } })
            DialogHost.top = null
            let result = null
            DialogExtension.apiErrorDialog({ type: "request", kind: "badResponse", hasResponse: true, status: 403, body: { a: 1 } },
                                           null, [handler]).then(r => result = r)
            tryVerify(() => result === "mine")
            compare(body.a, 1)
            compare(DialogHost.top, null, "no dialog")
        }

        function test_confirmRunsAndLeavesTheDialogOpen() {
            let confirmed = 0
            DialogExtension.handle(new Error("boom: here"), () => confirmed++)
            const dialog = DialogHost.top
            tryCompare(dialog, "opened", true)
            compare(findChild(dialog.contentItem, "debugTileLabel").text, "Details (Error)")
            mouseClick(findChild(dialog.contentItem, "bannerPrimaryButton"))
            compare(confirmed, 1)
            verify(dialog.opened)
            dialog.close()
        }

        function test_nothingWithoutARootView() {
            DialogHost.root = null
            let failed = false
            DialogExtension.apiErrorDialog({ type: "other", text: "x" }, null, []).catch(() => failed = true)
            tryVerify(() => failed)
        }
    }
}
