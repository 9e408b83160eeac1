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

    JourneyCase {
        name: "JourneyHelp"
        appItem: app
        journey: "help"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_searchAndReadAnArticle() {
            verify(Journey.loadLearner())
            verify(Journey.loadLearningResources())
            Journey.loadHelp()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            // The start dialogs: the home page's banner, then the catalogue choice.
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(findChild(home, "drawerEntry_settings"))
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
            // "Hilfe" lies below the fold of the settings list: the wheel brings it up.
            const helpRow = findShown(list, "settingsRow_help")
            wheelTo(helpRow)
            mouseClick(helpRow)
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

            // Its link card opens the linked article over it, in the home page's column; back
            // leads to the article that had the link, and on to the help page.
            const depth = navigator.depth
            let link = null
            tryVerify(() => (link = findChild(page, "articleInkWell")) !== null && link.visible, 5000, "the link card")
            reveal(link)
            mouseClick(link)
            let linked = null
            tryVerify(() => {
                const top = navigator.currentItem ? navigator.currentItem.pageItem : null
                linked = top && top.objectName === "helpArticleDetailScreen" && top !== page ? top : null
                return linked !== null && !navigator.busy
            }, 5000, "the linked article")
            compare(linked.controller.articleId, "kontakt")
            compare(navigator.depth, depth + 1)
            compare(app.navigator.currentItem.pageItem, home, "the home page stays")
            shoot("04_linked_article")
            mouseClick(findChild(linked, "desktopCloseAction"))
            tryVerify(() => navigator.currentItem.pageItem === page && !navigator.busy, 5000, "back on the first article")
            compare(findChild(page, "appBarTitle").text, "Was bedeuten die Meldungen beim Ticket?")
            shoot("05_back_to_article")
            mouseClick(findChild(page, "desktopCloseAction"))
            tryVerify(() => navigator.currentItem.pageItem === help && !navigator.busy, 5000, "back on the help page")
            shoot("05b_back_to_help")

            // A video in a module's learning resource: its card opens the video page in the
            // column, and back returns to the resource's section.
            mouseClick(findChild(home, "drawerEntry_examModel_10"))
            let resources = null
            tryVerify(() => (resources = findChild(home, "learningResourcesCard")) !== null && resources.visible
                      && resources.controller.resources.count > 0, 5000, "the module's resources")
            let row = null
            for (let index = 0; index < resources.controller.resources.count && !row; ++index) {
                const candidate = findChild(resources, "learningResource" + index)
                if (candidate && candidate.title === "Vorrangregeln auf einen Blick")
                    row = candidate
            }
            verify(row, "the priority rules")
            // Below the fold: the wheel brings it up.
            for (let turn = 0; turn < 40 && row.mapToItem(app, 0, row.height).y > app.height - 16; ++turn) {
                mouseWheel(app, app.width / 2, app.height / 2, 0, -120)
                verify(Journey.settle(app))
            }
            mouseClick(row)
            let resource = null
            tryVerify(() => (resource = navigator.currentItem.pageItem).objectName === "learningResourceScreen"
                      && !navigator.busy, 5000, "the resource in the column")
            let section = null
            // The video stands in the last section.
            tryVerify(() => {
                const list = findChild(resource, "learningResourceSections")
                return list && list.count > 0
                       && (section = findChild(list, "learningResourceSection" + (list.count - 1))) !== null
            }, 5000, "its sections")
            mouseClick(section)
            let sectionPage = null
            tryVerify(() => (sectionPage = navigator.currentItem.pageItem).objectName === "markdownSectionScreen"
                      && !navigator.busy, 5000, "the section")
            let video = null
            tryVerify(() => (video = findChild(sectionPage, "videoInkWell")) !== null && video.visible, 5000, "the video card")
            shoot("06_section_with_video")
            reveal(video)
            mouseClick(video)
            let player = null
            tryVerify(() => (player = navigator.currentItem.pageItem).objectName === "videoScreen" && !navigator.busy,
                      5000, "the video page")
            compare(player.title, "So bildest du die Rettungsgasse")
            compare(app.navigator.currentItem.pageItem, home, "the home page stays")
            shoot("07_video")
            mouseClick(findChild(player, "desktopCloseAction"))
            tryVerify(() => navigator.currentItem.pageItem === sectionPage && !navigator.busy, 5000, "back on the section")
            shoot("08_back_to_section")
        }

        // Scrolls the flickable around the item until the item is inside it.
        function reveal(item) {
            let flick = item.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            if (!flick)
                return
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            flick.contentY = Math.max(flick.originY, Math.min(top - 16, flick.originY + flick.contentHeight - flick.height))
            verify(Journey.settle(app))
        }
    }
}
