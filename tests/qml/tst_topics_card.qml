import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.LearningTab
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
        pages: ({ "HomePageScreen": modulePage })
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

        function test_theTopicCardsAreDrawnInTheirProgressColour() {
            const card = topicsCard()
            let first = null
            tryVerify(() => (first = findChild(card, "topicCard0")) !== null)
            tryCompare(findChild(card, "topicGridSwitcher"), "animating", false)
            const colour = card.controller.topics.data(card.controller.topics.index(0, 0), 257 + 3)  // "color"
            // The strip right of the texts shows only the card's background.
            const corner = first.mapToItem(root, first.width - 4, first.height / 2)
            const drawn = grabImage(root).pixel(corner.x, corner.y)
            verify(Qt.colorEqual(drawn, colour), drawn + " for " + colour)
        }
    }
}
