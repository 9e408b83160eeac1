import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.RouteMap

// The route map: the small map takes no input, markers only when asked for and with two points,
// an expandable map grows into the page "Karte", where a drag moves the map.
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
        Item { objectName: "sourcePage" }
    }

    readonly property var drive: [{
        points: [Qt.point(47.07, 15.43), Qt.point(47.08, 15.45), Qt.point(47.10, 15.47)],
        color: "blue", width: 5
    }, { points: [], color: "blue", width: 5 }]

    Component {
        id: mapComponent
        MapScreen {
            x: 20; y: 20
            width: 400; height: 200
        }
    }

    TestCase {
        name: "RouteMap"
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

        function cleanup() {
            while (RootNavigator.depth > 1)
                RootNavigator.pop()
            tryCompare(navigatorView, "busy", false)
        }

        function mapOnSourcePage(properties) {
            tryVerify(() => navigatorView.currentItem !== null)
            return createTemporaryObject(mapComponent, navigatorView.currentItem, properties)
        }

        function test_markersOnlyWhenAskedAndTheSmallMapIgnoresInput() {
            const screen = mapOnSourcePage({ polylines: root.drive, fitBounds: true, showMarkers: false })
            const small = findByName(screen, "routeMap")
            verify(small)
            compare(small.height, 200)
            verify(!findByName(screen, "routeStartMarker"))
            // Fitted once drawn: all three points in the view.
            tryVerify(() => Math.abs(small.map.zoom - 13) > 0.1)
            const zoom = small.map.zoom
            const latitude = small.map.latitude
            mouseDrag(screen, 200, 100, 100, 0)
            mouseWheel(screen, 200, 100, 0, 240)
            compare(small.map.zoom, zoom)
            compare(small.map.latitude, latitude)
            compare(RootNavigator.depth, 1)  // not expandable: a tap does nothing

            screen.showMarkers = true
            tryVerify(() => findByName(screen, "routeStartMarker") !== null)
            verify(findByName(screen, "routeFinishMarker"))
        }

        function test_anExpandableMapOpensThePageKarte() {
            const screen = mapOnSourcePage({ polylines: root.drive, fitBounds: true, expandable: true })
            mouseClick(screen)
            tryVerify(() => findByName(navigatorView, "mapFullPage") !== null, 3000)
            const page = findByName(navigatorView, "mapFullPage")
            tryCompare(navigatorView, "busy", false)
            compare(page.header.title, "Karte")
            const full = findByName(page, "routeMapFullscreen")
            tryVerify(() => full.map.zoom > 13)
            const longitude = full.map.longitude
            mouseDrag(full, full.width / 2, full.height / 2, -120, 0)
            tryVerify(() => full.map.longitude > longitude)
            const zoom = full.map.zoom
            mouseWheel(full, full.width / 2, full.height / 2, 0, 240)
            tryVerify(() => full.map.zoom > zoom)
        }
    }
}
