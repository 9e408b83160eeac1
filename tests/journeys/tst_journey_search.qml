import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A learner of the sample school opens module GW, saves its one-PDF handout, opens a topic's
// overview, searches it and learns what is listed with "Üben"; on the question screen she marks
// the question, and the marked questions show it when they are opened again.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneySearch"
        appItem: app
        journey: "search"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 5000, objectName)
            tryCompare(app.navigator, "busy", false)
            return page
        }

        function test_searchATopicAndLearnIt() {
            verify(Journey.loadLearner())
            verify(Journey.loadLearningResources())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            home.controller.setTab("examModel_10")
            let moduleScreen = null
            tryVerify(() => (moduleScreen = findChild(home, "examModelScreen")) !== null && moduleScreen.visible, 5000)
            shoot("01_module")

            // The handout is one PDF: its entry downloads it and hands it to the save dialog, and
            // the saved file opens.
            Journey.recordSaves()
            Journey.recordLaunches()
            const resources = findChild(home, "learningResourcesCard")
            verify(resources && resources.visible)
            let handout = -1
            for (let row = 0; row < resources.controller.resources.count; ++row) {
                const entry = findChild(resources, "learningResource" + row)
                if (entry && entry.title === "Merkblatt Vorrangregeln")
                    handout = row
            }
            verify(handout >= 0, "the handout is listed")
            resources.controller.open(handout)
            tryVerify(() => Journey.savedBytes("Merkblatt Vorrangregeln.pdf") === 598, 5000)
            compare(Journey.savesAsked(), ["Merkblatt Vorrangregeln.pdf application/pdf"])
            tryVerify(() => Journey.launched().length === 1 && Journey.launched()[0].endsWith(".pdf"), 3000)
            verify(app.navigator.currentItem.pageItem === home, "no page opened for the PDF")
            shoot("01_module_pdf_saved")
            // The topic cards lie below the fold and are laid out again while the answers come in:
            // the first card's tap, as its handler runs it; the card grows into the overview.
            let topics = null
            tryVerify(() => (topics = findChild(home, "topicsCard")) !== null && topics.controller.topics.count > 0, 5000)
            findChild(topics, "topicCard0").open()

            // It grows within the home page's own navigator, beside the drawer.
            const nested = findChild(home, "homeNavigator")
            let overview = null
            tryVerify(() => {
                const grown = nested.currentItem ? nested.currentItem.pageItem : null
                overview = grown && grown.completed ? grown.page : null
                return overview !== null && overview.objectName === "questionOverviewScreen"
            }, 5000, "the topic's overview")
            tryCompare(nested, "busy", false)
            const controller = overview.controller
            const all = controller.listedCount
            verify(all > 1)
            compare(controller.showGradeCards, true)
            shoot("02_topic_overview")

            const field = findChild(overview, "question_overview_search_bar")
            verify(field)
            mouseClick(field)
            // The last listed question's number (from its label "Hauptfrage 12 - 3 Punkte"), typed:
            // that question comes first.
            const last = controller.questions.index(all - 1, 0)
            const firstId = controller.questions.data(last, 257)
            const digits = String(controller.questions.data(last, 260)).match(/\d+/)[0]
            for (let i = 0; i < digits.length; ++i)
                keyClick(digits[i])
            tryVerify(() => controller.searchText === digits, 3000)
            verify(controller.listedCount >= 1)
            compare(controller.questions.data(controller.questions.index(0, 0), 257), firstId)
            shoot("03_searched")

            const listed = controller.listedCount
            mouseClick(findChild(overview, "question_overview_learn_action_button"))
            const screen = topPage("questionScreen")
            tryVerify(() => screen.controller.pageCount >= listed, 5000)
            shoot("04_question_screen")

            const bookmark = findChild(screen, "savedQuestionButton")
            verify(bookmark && bookmark.visible)
            const marked = screen.controller.currentQuestionId
            Journey.clearRequests()
            mouseClick(bookmark)
            tryVerify(() => Journey.requests("PUT", "/v2/student/question/" + marked + "/save").length === 1, 5000)

            AppNavigator.push("SavedQuestionOverviewScreen", {}, "page")
            const saved = topPage("savedQuestionOverviewScreen")
            let found = false
            for (let row = 0; row < saved.controller.listedCount; ++row)
                found = found || saved.controller.questions.data(saved.controller.questions.index(row, 0), 257) === marked
            verify(found, "the marked question is listed")
            shoot("05_marked_questions")

            // A resource of several files lists them on its own page.
            AppNavigator.push("LearningResourceScreen", { resourceId: "lr-4c9e6ab3-class-b" }, "page")
            const resource = topPage("learningResourceScreen")
            let files = null
            tryVerify(() => (files = findChild(resource, "learningResourceFiles")) !== null && files.count === 2, 5000,
                      "the resource's files")
            shoot("06_resource_files")
        }
    }
}
