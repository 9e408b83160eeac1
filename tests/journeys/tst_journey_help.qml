import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A signed-in learner opens "Hilfe" from the settings, searches for "ticket" and reads the
// article on the ticket's messages.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "JourneyHelp"
        when: windowShown

        function shoot(name: string) {
            verify(Journey.settle(app), "the view came to rest")
            grabImage(app).save(Journey.artifact("help", name))
            verify(Journey.exists("help", name), name)
        }

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_searchAndReadAnArticle() {
            verify(Journey.loadLearner())
            Journey.loadHelp()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            // The start dialogs: the home page's banner, then the catalogue choice.
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            home.controller.setTab("settings")
            // The tab is the top page of the home page's own navigator.
            const navigator = findChild(home, "homeNavigator")
            let settings = null
            tryVerify(() => {
                const top = navigator.currentItem
                settings = top && top.pageItem && top.pageItem.objectName === "profileAvatarScreen" ? top.pageItem : null
                return settings !== null && !navigator.busy
            }, 5000, "the settings tab")
            const list = findChild(settings, "settingsOptionsList")
            verify(list)
            shoot("00_settings")
            // "Hilfe" lies below the fold of the settings list: its row's action, as a tap runs it.
            list.open("help")
            // The settings destination's own navigator holds the pages the list opens.
            let help = null
            tryVerify(() => (help = findChild(app, "helpScreen")) !== null && help.visible, 5000)
            compare(help.controller.error, "")
            verify(!help.controller.empty)
            shoot("01_help")

            const search = findChild(help, "helpSearchField")
            mouseClick(search)
            keyClick(Qt.Key_T); keyClick(Qt.Key_I); keyClick(Qt.Key_C); keyClick(Qt.Key_K)
            keyClick(Qt.Key_E); keyClick(Qt.Key_T)
            tryCompare(help.controller, "query", "ticket")
            let article = null
            tryVerify(() => (article = findChild(help, "helpArticle_ticket-fehlermeldungen")) !== null, 3000)
            verify(findChild(help, "helpArticle_design-und-vorlesen") === null)
            shoot("02_search")

            mouseClick(article)
            let page = null
            tryVerify(() => (page = findChild(app, "helpArticleDetailScreen")) !== null && page.visible, 5000)
            compare(page.controller.title, "Was bedeuten die Meldungen beim Ticket?")
            let body = null
            tryVerify(() => (body = findChild(page, "helpArticleBody")) !== null, 5000, "the article's text")
            verify(body.text.length > 0)
            tryVerify(() => findChild(body, "markdownFlickable").contentHeight > 100, 5000, "the article's blocks")
            shoot("03_article")
        }
    }
}
