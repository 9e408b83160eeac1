import QtQuick
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Intl
import QtQuick.Controls
import Nuvra.Widgets

// The sample learner turns the app English on the language page: every destination of the drawer,
// the drive editor with its date picker and the export dialog show no text of the German table.
// Then Croatian: the modules count their topics in their own forms ("2 teme", "5 tema"). A new
// start of the program against the same back-end is Croatian again, before the learner is read.
// The app is made in the shown host, so that it can be made again.
Item {
    id: host
    width: 1280
    height: 800

    Component {
        id: appComponent
        Item {
            width: 1280
            height: 800
            property alias app: app
            NuvraApp { id: app; anchors.fill: parent }
        }
    }

    JourneyCase {
        name: "JourneyLanguages"
        journey: "languages"
        appItem: holder

        property var holder: null

        // The shown button or label with that text.
        function withText(item, text: string): var {
            if (!item || !item.visible)
                return null
            if (item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = withText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function shown(root, name: string): var {
            let found = null
            tryVerify(() => (found = findShown(root, name)) !== null, 8000, name)
            return found
        }

        // Whether no navigator holding the item is still moving pages: a moving one takes no taps.
        function settled(item): bool {
            for (let at = item; at; at = at.parent)
                if (at.busy === true && at.depth !== undefined)
                    return false
            return true
        }

        // Taps the item once the view has come to rest: a list may be made anew before.
        function tap(root, name: string) {
            verify(Journey.settle(holder), "the view came to rest before " + name)
            let item = null
            tryVerify(() => (item = findShown(root, name)) !== null && settled(item), 8000, name)
            mouseClick(item)
        }

        function noGermanShown(where: string) {
            verify(Journey.settle(holder), where + " came to rest")
            compare(Journey.germanTextsShown(holder), [], where)
        }

        // The top dialog, closed by its button or, without one, by Escape.
        function closeTopDialog(button: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const dialog = DialogHost.top
            if (button)
                mouseClick(shown(dialog.contentItem, button))
            else
                keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible, 3000, "the dialog closed")
        }

        function home(): var {
            let page = null
            tryVerify(() => {
                const top = holder.app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === "homePage" ? top.pageItem : null
                return page !== null
            }, 20000, "the home page")
            return page
        }

        function chooseExamLanguage(page, language: string) {
            tap(page, "drawerEntry_settings")
            tap(page, "settingsRow_language")
            tap(page, "examLanguage_" + language)
            tryCompare(IntlState, "language", language, 5000)
        }

        function test_languages() {
            Journey.signInWithToken("sample-auth-token-4f9c2e71b8d3")
            holder = createTemporaryObject(appComponent, host)
            let page = home()
            tryVerify(() => ApiProvider.hasLearner, 20000)
            // The welcome and the catalogue's version notice.
            closeTopDialog("bannerPrimaryButton")
            closeTopDialog("bannerPrimaryButton")

            chooseExamLanguage(page, "en")
            shoot("01_english")
            noGermanShown("the language page")

            const destinations = ["calendar", "education", "logbook", "examModel_10", "examModel_11", "examModel_12",
                                  "exam", "search_questions", "marked_questions", "goal", "settings"]
            for (const key of destinations) {
                tap(page, "drawerEntry_" + key)
                noGermanShown(key)
                shoot("01_english_" + key)
            }

            // The drive editor, its date picker and the export dialog.
            tap(page, "drawerEntry_logbook")
            const navigator = findChild(page, "homeNavigator")
            tap(navigator.currentItem, "logbookCreate")
            const editor = shown(navigator.currentItem, "logbookEntryScreen")
            tryVerify(() => settled(editor), 5000)
            noGermanShown("the drive editor")
            shoot("02_drive_editor")
            tap(editor, "logbookDate")
            const picker = shown(holder.Overlay.overlay, "logbookDateCalendar")
            const month = shown(picker, "calendarMonth")
            verify(/^(January|February|March|April|May|June|July|August|September|October|November|December) \d{4}$/
                   .test(month.text), month.text)
            noGermanShown("the date picker")
            shoot("03_date_picker")
            mouseClick(withText(holder.Overlay.overlay, "Cancel"))
            tryVerify(() => !picker.visible, 3000, "the date picker closed")
            // Leaving the new drive asks whether to discard it.
            tap(editor, "desktopCloseAction")
            closeTopDialog("nativeOption1")
            tryCompare(navigator, "depth", 1, 5000)
            tap(navigator.currentItem, "logbookExport")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "logbookExportDialog"
                      && DialogHost.top.opened, 5000, "the export dialog")
            noGermanShown("the export dialog")
            shoot("04_export_dialog")
            closeTopDialog()

            // Croatian: Basic knowledge has five topics, class B two.
            chooseExamLanguage(page, "hr")
            tap(page, "drawerEntry_examModel_10")
            tap(page, "topicListButton")
            tryCompare(shown(holder, "topicSearchBar"), "placeholderText", "Pretraži 5 tema...", 5000)
            shoot("05_croatian_five_topics")
            tap(page, "drawerEntry_examModel_11")
            tap(page, "topicListButton")
            tryCompare(shown(holder, "topicSearchBar"), "placeholderText", "Pretraži 2 teme...", 5000)

            // A new start against the same back-end: Croatian at once, and still once the learner is read.
            holder.destroy()
            Journey.startAgain()
            compare(IntlState.language, "de")
            Journey.delayAnswers("GET", "/v2/student", "student.json", 1000)
            holder = createTemporaryObject(appComponent, host)
            tryVerify(() => IntlState.language === "hr", 5000, "Croatian before the learner's record")
            verify(!ApiProvider.hasLearner)
            page = home()
            tryVerify(() => ApiProvider.hasLearner, 20000)
            compare(IntlState.language, "hr")
            compare(findChild(shown(page, "drawerEntry_settings"), "drawerLabel").text, "Postavke")
            shoot("06_croatian_again")
        }
    }
}
