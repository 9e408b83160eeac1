import QtQuick
import QtQuick.Controls.Material
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// A signed-in learner goes through the settings by the drawer, the list's rows and the back
// arrows: English as exam language, the other catalogue version, the dark theme and the designs
// at the page's end, a vote for answers 2 and 4, the goal tab, and the sign-out back to the
// intro and on to the ticket page, which keeps the learner's English.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneySettings"
        appItem: app
        journey: "settings"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        // The settings list of the home page's settings tab, found anew: it is rebuilt when the store changes.
        function settingsList(home): var {
            let list = null
            tryVerify(() => {
                const settings = findChild(home, "profileAvatarScreen")
                return settings && (list = findChild(settings, "settingsOptionsList")) !== null
            }, 5000, "the settings list")
            return list
        }

        // Whether no navigator holding the item is still moving pages: a moving one takes no taps.
        function settled(item): bool {
            for (let holder = item; holder; holder = holder.parent)
                if (holder.busy === true && holder.depth !== undefined)
                    return false
            return true
        }

        // Opens a row's page and waits for the element `objectName` on it, ready for taps.
        // Back on the settings list by the pages' back arrows, its row brought into view by the
        // wheel and clicked; the item of that name on the page it opens.
        function openRow(home, key: string, objectName: string): var {
            clickRow(home, key)
            let item = null
            tryVerify(() => (item = findChild(app, objectName)) !== null && item.visible && settled(item), 5000, objectName)
            return item
        }

        function clickRow(home, key: string) {
            const navigator = findChild(home, "homeNavigator")
            // A moving navigator takes no clicks.
            tryCompare(navigator, "busy", false)
            while (navigator.currentItem.pageItem.objectName !== "profileAvatarScreen") {
                mouseClick(findChild(navigator.currentItem, "desktopCloseAction"))
                tryCompare(navigator, "busy", false)
            }
            const row = findShown(settingsList(home), "settingsRow_" + key)
            verify(row, key)
            wheelTo(row)
            mouseClick(row)
        }

        function test_theSettingsRoad() {
            verify(Journey.loadLearner())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(findChild(home, "drawerEntry_settings"))
            // The footer names the school once: "Fahrschule" and the school's name.
            const footer = findChild(settingsList(home), "settingsFooter")
            verify(footer.text.endsWith("\nFahrschule Murblick"), footer.text)
            shoot("01_settings")

            // English as exam language: the app speaks English from then on.
            const english = openRow(home, "language", "examLanguage_en")
            mouseClick(english)
            tryVerify(() => english.selected, 5000, "English is the exam language")
            let patches = []
            tryVerify(() => (patches = Journey.requestBodies("PATCH", "/v2/student/language")).length === 1, 5000)
            compare(JSON.parse(patches[0]), { language_id: "en", secondary_language_id: "en" })
            // the page itself speaks English
            tryCompare(findChild(app, "examLanguageHeader"), "text", "Official exam language")
            shoot("02_english")

            // The other catalogue version, shown chosen while the server takes it; then the page closes.
            Journey.delayAnswers("PATCH", "/v2/student/question/*/catalog", "question_catalogs.json", 1500)
            const earlier = openRow(home, "catalog", "catalogVersion_101")
            verify(!earlier.selected)
            mouseClick(earlier)
            tryVerify(() => earlier.selected, 3000, "the earlier version is chosen")
            shoot("03_catalogue_version")
            tryVerify(() => (patches = Journey.requests("PATCH", "/v2/student/question/1/catalog")).length === 1, 5000)
            compare(patches[0].query, "questionCatalogVersionID=101")
            tryVerify(() => { const page = findChild(app, "catalogSettingsTab"); return !page || !page.visible }, 5000,
                      "the page closes once the server took the version")

            // Dark.
            mouseClick(openRow(home, "design", "themeMode_2"))
            tryVerify(() => Theme.dark, 5000)
            shoot("04_dark")
            // At the page's end the school's design and the product's: two cards of the page's
            // width, one below the other, each with its name and its line.
            const schoolCard = findChild(app, "themeSchoolCard")
            const productCard = findChild(app, "themeProductCard")
            wheelTo(productCard)
            const content = findChild(app, "themeSettingsContent")
            compare(schoolCard.width, content.width)
            compare(productCard.width, content.width)
            verify(schoolCard.height > 48 && productCard.height > 48, "cards with their texts")
            verify(schoolCard.mapToItem(content, 0, 0).y + schoolCard.height <= productCard.mapToItem(content, 0, 0).y,
                   "one below the other")
            shoot("04b_designs")

            // A vote for answers 2 and 4.
            const second = openRow(home, "voting", "voteAnswer_2")
            mouseClick(second)
            mouseClick(findChild(app, "voteAnswer_4"))
            shoot("05_vote")
            mouseClick(findChild(app, "voteSend"))
            let votes = []
            tryVerify(() => (votes = Journey.requestBodies("POST", "/v2/student/vote")).length === 1, 5000)
            const vote = JSON.parse(votes[0])
            compare(vote.answers_selection, [false, true, false, true])
            verify(vote.date.endsWith("Z"))

            // The goal tab, dark and in English.
            mouseClick(findChild(app, "drawerEntry_goal"))
            tryVerify(() => { const tab = findChild(app, "goalTab"); return tab && tab.visible && settled(tab) }, 5000,
                      "the goal tab")
            shoot("05b_goal_tab")
            mouseClick(findChild(home, "drawerEntry_settings"))

            // Sign-out, confirmed: the dialog over the dark page is dark, its buttons in the theme.
            clickRow(home, "logout")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const dialog = DialogHost.top
            compare(dialog.Material.theme, Material.Dark)
            verify(Qt.colorEqual(dialog.Material.accent, Theme.colors.primary))
            compare(findChild(dialog.contentItem, "alertButton1").text, "Confirm")
            shoot("06_sign_out")
            closeTopDialog("alertButton1")
            tryVerify(() => !ApiProvider.hasLearner, 20000, "the learner is gone")
            verify(!Journey.hasStoredToken())
            tryVerify(() => app.navigator.currentItem && RootNavigator.pageOf(app.navigator.currentItem.routeId) === "SplashScreen",
                      20000, "the intro opens")
            compare(app.navigator.depth, 1)
            shoot("07_intro")

            // The ticket page after the sign-out keeps the learner's English, as the intro did.
            const next = findChild(app, "splash_next")
            tryVerify(() => next.visible && next.enabled && settled(next), 5000)
            compare(next.text, "Continue")
            mouseClick(next)
            let ticketNext = null
            tryVerify(() => (ticketNext = findChild(app, "ticket_sign_in_next")) !== null && ticketNext.visible
                      && settled(ticketNext), 10000, "the ticket page")
            verify(Journey.settle(app), "the ticket page came to rest")
            compare(ticketNext.text, "Continue")
            compare(findChild(app, "ticket_sign_in_help").text.toUpperCase(), "I NEED HELP")
            shoot("08_ticket_page")
        }
    }
}
