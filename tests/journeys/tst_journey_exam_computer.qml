import QtQuick
import QtQuick.Controls
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A station with the exam marker: a wrong linking code, then the school's code; a planned exam
// behind the birthday check up to its result; the school's refresh; the settings behind the
// admin password, and the sign-off back to the linking screen.
Item {
    id: host
    width: 1280
    height: 800

    // The root view starts once the marker is placed, as the start-up reads it first.
    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: NuvraApp {}
    }

    JourneyCase {
        name: "JourneyExamComputer"
        appItem: loader.item
        journey: "exam_computer"

        readonly property string token: "sample-exam-computer-token-2b71"
        readonly property string sessionsPath: "/v2/exam-computer/open-learning-sessions"

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = loader.item.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 10000, objectName)
            return page
        }

        function openDialog(): var {
            tryVerify(() => DialogHost.top && DialogHost.top.opened, 5000, "a dialog")
            return DialogHost.top
        }

        function closed(dialog) {
            tryVerify(() => !dialog.visible, 5000, "the dialog closed")
        }

        function typeInto(field, text: string) {
            field.forceActiveFocus()
            field.selectAll()
            keySequence(StandardKey.Delete)
            for (const character of text)
                keyClick(character)
            compare(field.text, text)
        }

        function link(setup, code: string) {
            typeInto(findChild(setup, "examSetupCode"), code)
            mouseClick(findChild(setup, "examSetupActivate"))
        }

        function birthday(home, typed: string) {
            mouseClick(findChild(home, "openExamCard0"))
            let field = null
            tryVerify(() => (field = findChild(home, "birthdayField")) !== null && field.visible, 5000, "the picker")
            typeInto(field, typed)
            mouseClick(findChild(home, "birthdayConfirm"))
        }

        function password(text: string) {
            const dialog = openDialog()
            typeInto(findChild(dialog.contentItem, "passwordField"), text)
            mouseClick(findChild(dialog.contentItem, "passwordSubmit"))
            return dialog
        }

        function test_aStationLinksRunsAPlannedExamAndSignsOff() {
            verify(Journey.enterExamMode())
            loader.active = true

            // Linking: a code the school never issued gets the banner, and the code stays.
            let setup = topPage("examSetupScreen")
            // The frame's parts keep to its content width, and have all faded in.
            compare(findChild(setup, "examSetupCode").width, 450)
            shoot("01_linking")
            link(setup, "TS1-0000")
            const banner = openDialog()
            compare(banner.title, "Code nicht gültig")
            compare(findChild(banner.contentItem, "bannerText").text,
                    "Der Code wurde entweder nicht gefunden oder wurde schon verwendet")
            compare(findChild(setup, "examSetupCode").text, "TS1-0000")
            shoot("02_code_not_valid")
            mouseClick(findChild(banner.contentItem, "bannerPrimaryButton"))
            closed(banner)

            // The school's code: the exam home with its two planned exams, the channel authenticated.
            link(setup, "TS1-4821")
            let home = topPage("examHomeScreen")
            tryVerify(() => home.controller.exams.rowCount() === 2, 10000, "2 planned exams")
            tryCompare(findChild(home, "openExamCard0"), "name", "Jonas Beispiel")
            compare(findChild(home, "openExamCard0").examModelNames, "GW, B")
            compare(findChild(home, "openExamCard1").name, "Mira Probst")
            tryVerify(() => findChild(home, "examHomeLogo").ready, 10000, "the school's logo")
            tryVerify(() => Journey.examComputerLog().indexOf("authenticated " + token) >= 0, 10000,
                      "the channel authenticated")
            tryVerify(() => Journey.examComputerLog().some(line => line.startsWith("pong ping-")), 10000,
                      "the ping answered")
            shoot("03_exam_home")

            // Jonas's exam: a wrong birthday keeps the card, the right one greets him.
            birthday(home, "01.06.2008")
            tryVerify(() => {
                const text = findChild(Overlay.overlay, "snackBarText") || findChild(DialogHost.root, "snackBarText")
                return text && text.text === "Falsches Geburtsdatum, bitte versuche es erneut."
            }, 5000, "the wrong-birthday snack bar")
            compare(home.controller.greetingSession, "")
            shoot("04_wrong_birthday")
            birthday(home, "02.06.2008")
            tryCompare(home.controller, "greetingSession", "ls-a2e5f3c8-exam1")
            // The greeting is a page of its own, over the exam home.
            const greeting = topPage("examGreetingScreen")
            compare(greeting.name, "Jonas Beispiel")
            shoot("05_greeting")

            // The school sends its list again, in another order, while Jonas is greeted: the
            // greeting stays his, and so does the exam it starts.
            Journey.clearRequests()
            Journey.delayAnswers("GET", sessionsPath, "exam_computer_open_sessions_swapped.json", 0)
            Journey.refreshExamComputers()
            tryVerify(() => Journey.requestBodies("GET", sessionsPath).length >= 1, 10000, "the list reloaded")
            tryVerify(() => findChild(home, "openExamCard0").name === "Mira Probst", 10000, "the list in its new order")
            compare(greeting.name, "Jonas Beispiel")
            compare(topPage("examGreetingScreen"), greeting)
            shoot("05b_greeting_after_refresh")

            // "Prüfung starten": the exam in the official layout, every page answered.
            Journey.clearRequests()
            mouseClick(findChild(greeting, "examGreetingStart"))
            const screen = topPage("questionScreen")
            tryVerify(() => Journey.requestBodies("PATCH", "/v2/exam-computer/start/ls-a2e5f3c8-exam1").length === 1,
                      10000, "the exam started at the school")
            tryVerify(() => Journey.examComputerLog().some(line => line.startsWith("refresh-learning-sessions")),
                      10000, "the school asks for a reload")
            shoot("06_exam")
            const pages = screen.controller.pageCount
            verify(pages > 0)
            let result = null
            for (let step = 0; step < 3 * pages && result === null; ++step) {
                const top = loader.item.navigator.currentItem
                if (top && top.pageItem && top.pageItem.objectName === "questionResultScreen") {
                    result = top.pageItem
                    break
                }
                let view = null
                tryVerify(() => (view = findChild(screen, "questionView")) !== null
                          && view.index === screen.controller.currentPage, 5000, "the current page")
                const answer = findChild(view, "officialAnswer0")
                mouseClick(answer)
                tryVerify(() => answer.selected, 3000, "the answer ticked")
                mouseClick(findChild(view, "officialNext"))
                wait(50)
            }
            result = topPage("questionResultScreen")
            tryVerify(() => Journey.requestBodies("PATCH", "/v2/exam-computer/finish/ls-a2e5f3c8-exam1").length === 1,
                      10000, "the exam finished at the school")
            shoot("07_result")

            // Back home: the exam taken is no longer offered.
            mouseClick(findChild(result, "desktopCloseAction"))
            home = topPage("examHomeScreen")
            tryVerify(() => home.controller.exams.rowCount() === 1, 10000, "1 planned exam")
            tryCompare(findChild(home, "openExamCard0"), "name", "Mira Probst")
            shoot("08_home_after_exam")

            // The school planned nothing more: its refresh frame reloads the list.
            Journey.clearRequests()
            Journey.delayAnswers("GET", sessionsPath, "exam_computer_open_sessions_none.json", 0)
            Journey.refreshExamComputers()
            tryVerify(() => Journey.requestBodies("GET", sessionsPath).length >= 1, 10000, "the list reloaded")
            tryVerify(() => home.controller.exams.rowCount() === 0, 10000, "0 planned exams")
            shoot("09_refreshed")

            // The settings: a wrong password keeps the dialog, the admin password opens them.
            mouseClick(findChild(home, "examHomeSettings"))
            const prompt = password("falsch")
            tryVerify(() => findChild(prompt.contentItem, "passwordError").visible, 10000, "Falsches Passwort")
            shoot("10_wrong_password")
            typeInto(findChild(prompt.contentItem, "passwordField"), "sample-admin-2026")
            mouseClick(findChild(prompt.contentItem, "passwordSubmit"))
            const settings = topPage("examSettingsScreen")
            compare(findChild(settings, "examSettingsName").text, "Prüfungsplatz Theoriesaal 1")
            shoot("11_settings")

            // "Abmelden": confirmed, the station is no longer linked.
            mouseClick(findChild(settings, "examSettingsSignOff"))
            const confirm = openDialog()
            compare(confirm.title, "Abmelden")
            mouseClick(findChild(confirm.contentItem, "nativeOption0"))
            setup = topPage("examSetupScreen")
            compare(findChild(setup, "examSetupCode").text, "")
            shoot("12_linking_again")
        }
    }
}
