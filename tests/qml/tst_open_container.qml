import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Animations

Item {
    id: root
    width: 800
    height: 600

    RootNavigatorView {
        id: navigatorView
        anchors.fill: parent
        initialRoute: "NavigationRoute.homepage"
        pages: ({ "HomePageScreen": sourcePage })
    }

    Component {
        id: sourcePage
        Item {
            objectName: "sourcePage"
        }
    }

    Component {
        id: detailPage
        Item {
            property var closeContainer
            TextField { objectName: "detailField"; width: 200 }
        }
    }

    Component {
        id: heroComponent
        AnimatedHeroContainer {
            x: 40; y: 60
            width: 200; height: 80
            page: detailPage
            closedChild: Rectangle { implicitHeight: 80; color: "orange" }
        }
    }

    TestCase {
        name: "OpenContainer"
        when: windowShown

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function heroOnSourcePage() {
            tryVerify(() => navigatorView.currentItem !== null)
            return createTemporaryObject(heroComponent, navigatorView.currentItem)
        }

        function cleanup() {
            while (RootNavigator.depth > 1)
                RootNavigator.pop()
            wait(400)
        }

        function test_aTapPushesOneRouteAndTheCardKeepsItsPlace() {
            const hero = heroOnSourcePage()
            const depth = RootNavigator.depth
            mouseClick(hero)
            compare(RootNavigator.depth, depth + 1)
            verify(hero.container.hasPlaceholder)
            compare(hero.width, 200)
            compare(hero.container.implicitHeight, 80)
            tryVerify(() => !hero.container.hasPlaceholder && !hero.container.isVisible, 2000)
        }

        function test_textTypedMidMorphSurvivesIt() {
            const hero = heroOnSourcePage()
            hero.open()
            wait(100)
            const route = hero.container.route
            verify(route)
            const field = findByName(route, "detailField")
            verify(field)
            field.text = "Notiz"
            tryVerify(() => route.completed, 2000)
            compare(findByName(route, "detailField"), field)
            compare(field.text, "Notiz")
        }

        function test_untappableCardIgnoresTapsButOpens() {
            const hero = heroOnSourcePage()
            hero.tappable = false
            const depth = RootNavigator.depth
            mouseClick(hero)
            compare(RootNavigator.depth, depth)
            hero.open()
            compare(RootNavigator.depth, depth + 1)
        }

        function test_closingMidOpeningRunsBackOnTheForwardSequences() {
            const hero = heroOnSourcePage()
            hero.open()
            wait(100)
            const route = hero.container.route
            RootNavigator.pop()
            tryVerify(() => route.morph.status === ContainerTransformAnimation.Reverse, 1000)
            verify(route.morph.interrupted)
            tryVerify(() => hero.container.isVisible && !hero.container.hasPlaceholder, 2000)
        }

        function openFully(hero) {
            hero.open()
            tryVerify(() => hero.container.route && hero.container.route.completed, 2000)
            tryCompare(navigatorView, "busy", false)
        }

        function test_aRouteRemovedWithoutClosingLeavesTheCardRestored() {
            // A card outside the stack outlives the routes.
            const hero = createTemporaryObject(heroComponent, root)
            openFully(hero)
            AppNavigator.clearAllAndNavigateNamed("NavigationRoute.homepage")
            tryVerify(() => hero.container.route === null, 2000)
            verify(hero.container.isVisible)
            verify(!hero.container.hasPlaceholder)
        }
    }
}
