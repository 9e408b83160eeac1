import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.LearningTab
import Nuvra.QuestionOverview
import Nuvra.Testing

// The module's topics card on a page of the root navigator, over the sample learner: its topic
// list grows out of the card and shrinks back into it.
Item {
    id: root
    width: 1280
    height: 800

    RootNavigatorView {
        id: navigatorView
        anchors.fill: parent
        initialRoute: "NavigationRoute.homepage"
        pages: ({ "HomePageScreen": modulePage, "QuestionOverviewScreen": overviewPage })
    }

    Component {
        id: overviewPage
        QuestionOverviewScreen {}
    }

    Component {
        id: modulePage
        Item {
            property alias topics: topics
            TopicsCard {
                id: topics
                x: 16
                y: 16
                width: 700
                controller: ExamModelScreenController { examModelId: 10; cardColor: Theme.cardColor; light: !Theme.dark }
            }
        }
    }

    TestCase {
        id: testCase
        name: "TopicsCard"
        when: windowShown

        function initTestCase() {
            SampleLearner.load([])
            tryCompare(SampleLearner, "loaded", true, 15000)
        }

        function topicsCard() {
            tryVerify(() => navigatorView.currentItem && navigatorView.currentItem.pageItem)
            const card = navigatorView.currentItem.pageItem.topics
            tryVerify(() => card.controller.topics.count > 1, 5000)
            return card
        }

        function test_theTopicListOpensOutOfTheCardAndClosesIntoIt() {
            const card = topicsCard()
            const hero = findChild(card, "topicsHero")
            verify(hero)
            card.controller.topicSort = 0
            const topicCount = card.controller.topics.count
            const depth = RootNavigator.depth

            // A tap on the card itself opens nothing; its button opens the list.
            mouseClick(card, card.width / 2, 28)
            compare(RootNavigator.depth, depth)
            mouseClick(findChild(card, "topicListButton"))
            compare(RootNavigator.depth, depth + 1)
            const route = hero.container.route
            verify(route)
            tryVerify(() => route.completed, 2000)
            verify(!hero.container.isVisible)

            // The page is the same view expanded, in an order of its own, new at descending percentage.
            const page = route.page.item
            verify(page instanceof TopicsCard)
            compare(page.expanded, true)
            compare(page.objectName, "topicsPage")
            verify(page.controller !== card.controller)
            compare(page.controller.topicSort, 1)
            compare(page.controller.topics.count, topicCount)
            const search = findChild(page, "topicSearchBar")
            verify(search)
            compare(search.placeholderText, page.controller.topicSearchHint)
            search.text = "keine solche frage"
            compare(page.controller.topics.count, 0)
            compare(card.controller.topics.count, topicCount)
            compare(card.controller.topicSort, 0)
            // A new order brings a new list; its search field keeps the text.
            page.controller.topicSort = 3
            tryVerify(() => findChild(page, "topicSearchBar") !== search)
            compare(findChild(page, "topicSearchBar").text, "keine solche frage")
            compare(page.controller.topics.count, 0)

            tryCompare(navigatorView, "busy", false)
            mouseClick(findChild(page, "desktopCloseAction"))
            compare(RootNavigator.depth, depth)
            tryVerify(() => hero.container.route === null, 2000)
            verify(hero.container.isVisible)
            verify(!hero.container.hasPlaceholder)
            compare(card.controller.topics.count, topicCount)
            verify(findChild(card, "topicListButton").visible)
        }

        function test_aTapGrowsTheTopicCardIntoItsOverview() {
            const card = topicsCard()
            let first = null
            tryVerify(() => (first = findChild(card, "topicCard0")) !== null)
            tryCompare(findChild(card, "topicGridSwitcher"), "animating", false)
            verify(first.questionCount > 0)
            // The grid's cards keep the default corners.
            compare([first.topRadius, first.bottomRadius, first.closedRadius], [8, 8, 8])
            const depth = RootNavigator.depth

            mouseClick(first)
            compare(RootNavigator.depth, depth + 1)
            const route = first.container.route
            verify(route)
            tryVerify(() => route.completed, 2000)
            const overview = route.page
            compare(overview.objectName, "questionOverviewScreen")
            compare(overview.title, first.title)
            compare(overview.questionIds.length, first.questionCount)
            compare(overview.showGradeCards, true)
            compare(overview.heroTagPrefix, "topic_")
            tryCompare(overview.controller, "sourceCount", first.questionCount)

            tryCompare(navigatorView, "busy", false)
            RootNavigator.pop()
            compare(RootNavigator.depth, depth)
            tryVerify(() => first.container.route === null, 2000)
            verify(first.container.isVisible)
        }

        // Whether the card's colour shows a few pixels in from its right-hand corner (the left
        // one may hold the topic's picture).
        function drawnAtCorner(topicCard, top) {
            const corner = topicCard.mapToItem(root, topicCard.width - 3, top ? 2 : topicCard.height - 2)
            return Qt.colorEqual(grabImage(root).pixel(corner.x, corner.y), topicCard.color)
        }

        function test_theTopicListRoundsItsEndsMoreThanTheRowsBetween() {
            const card = topicsCard()
            mouseClick(findChild(card, "topicListButton"))
            const route = findChild(card, "topicsHero").container.route
            tryVerify(() => route.completed, 2000)
            const page = route.page.item
            let list = null
            tryVerify(() => (list = findChild(page, "topicList")) !== null && list.count > 2)
            tryCompare(navigatorView, "busy", false)
            const last = list.count - 1

            const rows = [{ row: 0, top: 12, bottom: 4 }, { row: 1, top: 4, bottom: 4 }, { row: last, top: 4, bottom: 12 }]
            for (const expected of rows) {
                list.positionViewAtIndex(expected.row, ListView.Contain)
                let topicCard = null
                tryVerify(() => (topicCard = findChild(list, "topicCard" + expected.row)) !== null)
                compare([topicCard.topRadius, topicCard.bottomRadius], [expected.top, expected.bottom], "row " + expected.row)
                // A corner of 12 leaves the pixel two in from it bare; one of 4 covers it.
                compare(drawnAtCorner(topicCard, true), expected.top === 4, "top of row " + expected.row)
                compare(drawnAtCorner(topicCard, false), expected.bottom === 4, "bottom of row " + expected.row)
            }

            mouseClick(findChild(page, "desktopCloseAction"))
            tryVerify(() => findChild(card, "topicsHero").container.route === null, 2000)
        }

        function test_theTopicCardsAreDrawnInTheirProgressColour() {
            const card = topicsCard()
            let first = null
            tryVerify(() => (first = findChild(card, "topicCard0")) !== null)
            tryCompare(findChild(card, "topicGridSwitcher"), "animating", false)
            const colour = card.controller.topics.data(card.controller.topics.index(0, 0), 257 + 3)  // "color"
            // The strip right of the texts shows only the card's background, once the hover ripple
            // of an earlier test's pointer has faded.
            mouseMove(root, root.width - 1, root.height - 1)
            const corner = first.mapToItem(root, first.width - 4, first.height / 2)
            let drawn = null
            for (let attempt = 0; attempt < 30; ++attempt) {
                drawn = grabImage(root).pixel(corner.x, corner.y)
                if (Qt.colorEqual(drawn, colour))
                    break
                wait(100)
            }
            verify(Qt.colorEqual(drawn, colour), drawn + " for " + colour)
        }
    }
}
