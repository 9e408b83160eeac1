import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Animations

// The root navigator and a home page's nested one, each with a card that opens its page by the
// container transform: after every operation each navigator's routes are its view's items, and
// a page opens on the navigator nearest to the item that opens it.
Item {
    id: root
    width: 900
    height: 600

    RootNavigatorView {
        id: rootView
        anchors.fill: parent
        initialRoute: "NavigationRoute.homepage"
        pages: ({ "HomePageScreen": homePage, "Detail": detailPage })
    }

    Component {
        id: homePage
        Item {
            objectName: "home"
            property alias nestedView: nestedView
            property alias rootCard: rootCard

            DesktopNavigatorProviderState { id: nestedState }

            // A card on the root page itself, left of the nested column.
            AnimatedHeroContainer {
                id: rootCard
                objectName: "rootCard"
                x: 10; y: 40; width: 180; height: 60
                pageName: "Detail"
                pageProperties: ({ label: "from the root card" })
                closedChild: Rectangle { implicitHeight: 60; color: "teal" }
            }

            NestedNavigatorView {
                id: nestedView
                objectName: "nestedView"
                x: 300
                width: parent.width - x
                height: parent.height
                provider: nestedState
                pages: ({ "Detail": detailPage })
                firstPage: nestedFirstPage
            }
        }
    }

    Component {
        id: nestedFirstPage
        Item {
            objectName: "nestedFirst"
            property alias card: nestedCard
            AnimatedHeroContainer {
                id: nestedCard
                objectName: "nestedCard"
                x: 20; y: 100; width: 200; height: 70
                pageName: "Detail"
                pageProperties: ({ label: "from the nested card" })
                closedChild: Rectangle { implicitHeight: 70; color: "orange" }
            }
        }
    }

    Component {
        id: detailPage
        Item {
            objectName: "detail"
            property string label
            property var closeContainer
        }
    }

    TestCase {
        name: "Navigators"
        when: windowShown

        // The root's first page.
        function home() {
            tryVerify(() => rootView.depth > 0 && rootView.get(0).pageItem
                      && rootView.get(0).pageItem.objectName === "home", 5000)
            return rootView.get(0).pageItem
        }

        function hostIds(view) {
            const ids = []
            for (let i = 0; i < view.depth; ++i)
                ids.push(view.get(i, StackView.ForceLoad).routeId)
            return ids
        }

        // Both stacks at rest, each view holding exactly its navigator's routes.
        function verifyAgreement(step) {
            const nested = home().nestedView
            tryCompare(rootView, "busy", false)
            tryCompare(nested, "busy", false)
            compare(hostIds(rootView), RootNavigator.routeIds(), step + ": root")
            compare(hostIds(nested), nested.navigatorModel.routeIds(), step + ": nested")
        }

        function cleanup() {
            RootNavigator.popUntilFirst()
            const nested = home().nestedView
            nested.navigatorModel.popUntilFirst()
            verifyAgreement("cleanup")
        }

        function test_viewsFollowTheirNavigators_data() {
            return [
                { tag: "root" }, { tag: "nested" },
            ]
        }

        function test_viewsFollowTheirNavigators(data) {
            const page = home()
            const view = data.tag === "root" ? rootView : page.nestedView
            const navigator = view.navigatorModel
            const other = data.tag === "root" ? page.nestedView.navigatorModel : RootNavigator
            const otherIds = other.routeIds()
            verifyAgreement("start")

            navigator.push("Detail", { label: "one" })
            navigator.push("Detail", { label: "two" })
            verifyAgreement("push")
            compare(navigator.depth, 3)

            navigator.pushReplacement("Detail", { label: "three" })
            verifyAgreement("replace")
            compare(navigator.depth, 3)
            compare(view.currentItem.pageItem.label, "three")
            compare(view.get(1, StackView.ForceLoad).pageItem.label, "one")

            verify(navigator.pop())
            verifyAgreement("pop")
            compare(view.currentItem.pageItem.label, "one")

            // The card on the navigator's first page grows into its area.
            navigator.popUntilFirst()
            verifyAgreement("back to the first page")
            const card = data.tag === "root" ? page.rootCard : view.currentItem.pageItem.card
            mouseClick(card)
            compare(navigator.depth, 2)
            const route = card.container.route
            verify(route)
            compare(Navigation.viewOf(route), view)
            tryVerify(() => route.completed, 2000)
            verifyAgreement("container transform")
            compare([route.width, route.height], [view.width, view.height])
            compare(route.page.label, data.tag === "root" ? "from the root card" : "from the nested card")
            compare(other.routeIds(), otherIds, "the other navigator is left alone")

            route.closeContainer()
            verifyAgreement("container closed")
            tryVerify(() => card.container.route === null, 2000)
            verify(card.container.isVisible)
            compare(other.routeIds(), otherIds)
        }

        // A list may make its cards anew while a card's page is open: the page stays, works
        // and closes.
        function test_aPageOutlivesItsCard() {
            const page = home()
            const view = page.nestedView
            const card = createTemporaryObject(nestedCardComponent, view.currentItem.pageItem)
            card.open()
            const route = card.container.route
            tryVerify(() => route.completed, 2000)
            const detail = route.page
            card.destroy()
            tryVerify(() => route.container === null, 2000)
            compare(detail.label, "made with the card")
            root.width = 700
            compare(route.width, view.width)
            root.width = 900
            route.closeContainer()
            verifyAgreement("closed without its card")
            compare(view.navigatorModel.depth, 1)
        }

        Component {
            id: nestedCardComponent
            AnimatedHeroContainer {
                x: 20; y: 200; width: 200; height: 70
                pageName: "Detail"
                pageProperties: ({ label: "made with the card" })
                closedChild: Rectangle { implicitHeight: 70; color: "purple" }
            }
        }
    }
}
