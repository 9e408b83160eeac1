import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A developer opens the debug screen: taps the border map (no border data ships yet), opens the
// drawer, picks the gate scanner and scans a barrier code, which no barrier answers here, and
// at last the logbook's completion page.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyDebug"
        appItem: app
        journey: "debug"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_borderMapDrawerAndGate() {
            verify(Journey.loadLearner())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            compare(app.navigator.currentItem.pageItem.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            AppNavigator.pushNamed("NavigationRoute.debug")
            let debug = null
            tryVerify(() => (debug = app.navigator.currentItem.pageItem) !== null && debug.objectName === "debugScreen"
                      && !app.navigator.busy, 5000)
            const map = debug.tool
            compare(map.objectName, "borderCheckMapWidget")
            tryVerify(() => !findChild(map, "borderLoadingOverlay").visible, 3000)
            verify(map.controller.ringCount > 0)
            shoot("01_border_map")
            // The middle of Austria.
            mouseClick(map, map.width / 2, map.height / 2)
            tryVerify(() => SnackBars.current !== null && SnackBars.current.text.startsWith("Dahoam ✅ ("), 3000)
            verify(findChild(map, "borderMarker").visible)
            shoot("02_inside_austria")

            mouseClick(findChild(debug, "debugMenuButton"))
            tryVerify(() => debug.drawer.position === 1, 3000)
            shoot("03_drawer")
            mouseClick(findChild(debug.drawer.contentItem, "debugDrawerEntry_1"))
            tryVerify(() => debug.tool && debug.tool.objectName === "gateDebugScreen", 3000)
            tryVerify(() => !debug.drawer.visible, 3000)
            shoot("04_gate")

            // The scanner hands the code on and leaves the debug route; the dialog stays over the home page.
            debug.tool.controller.handle("Android GUID: 0b1c-22\nKeyCode: AB-12")
            tryVerify(() => app.navigator.currentItem.pageItem.objectName === "homePage" && !app.navigator.busy, 5000)
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened && DialogHost.top.title === "Gerät nicht gefunden",
                      5000)
            shoot("05_device_not_found")
            closeTopDialog("bannerPrimaryButton")

            // Reopened, the screen starts at its first tool again.
            AppNavigator.pushNamed("NavigationRoute.debug")
            tryVerify(() => (debug = app.navigator.currentItem.pageItem) !== null && debug.objectName === "debugScreen"
                      && !app.navigator.busy, 5000)
            compare(debug.selectedPosition, 0)

            // "L17 Erledigt": the logbook's completion page.
            mouseClick(findChild(debug, "debugMenuButton"))
            tryVerify(() => debug.drawer.position === 1, 3000)
            mouseClick(findChild(debug.drawer.contentItem, "debugDrawerEntry_2"))
            tryVerify(() => debug.tool && debug.tool.objectName === "finishedListScreen", 3000)
            tryVerify(() => !debug.drawer.visible, 3000)
            compare(findChild(debug.tool, "finishedHeadline").text, "Geschafft!")
            shoot("06_finished")
        }
    }
}
