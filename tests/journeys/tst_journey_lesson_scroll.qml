import QtQuick
import QtTest
import Checks
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// An employee scrolls today's driving lesson by the wheel: the page's app bar stays as it was,
// with nothing of the scrolled list drawn over it.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    CalendarJourneyCase {
        name: "JourneyLessonScroll"
        appItem: app
        journey: "lesson_scroll"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function waitFor(root: var, name: string): var {
            let found = null
            tryVerify(() => (found = findChild(root, name)) !== null && found.visible, 8000, name)
            return found
        }

        // The first point of the area (every third pixel) where the two pictures differ, or null.
        function firstDifference(before: var, after: var, area: rect): var {
            for (let y = area.y; y < area.y + area.height; y += 3)
                for (let x = area.x; x < area.x + area.width; x += 3)
                    if (!Qt.colorEqual(before.pixel(x, y), after.pixel(x, y)))
                        return Qt.point(x, y)
            return null
        }

        function test_scrollingLeavesTheAppBar() {
            verify(Journey.loadLearner())
            verify(Journey.loadStaff())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(waitFor(home, "drawerEntry_calendar"))
            mouseClick(calendarEntryShown(home, "calendarEntry_dl-0004-8d3f"))
            const page = waitFor(app, "legacyDrivingLessonScreen")
            waitFor(page, "drivingLessonLearnerCard_b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579")
            verify(Journey.settle(app))
            const bar = findChild(page, "appBarTitle").parent
            const corner = bar.mapToItem(app, 0, 0)
            const area = Qt.rect(corner.x, corner.y, bar.width, bar.height)
            const resting = grabImage(app)

            // Small steps, so that the details' icons pass under the bar's lower edge.
            const flick = findChild(page, "lessonPageFlick")
            for (let step = 0; step < 8; ++step) {
                mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
                tryVerify(() => !flick.moving, 2000)
                verify(Journey.settle(app), "the view came to rest")
                const scrolled = grabImage(app)
                const difference = firstDifference(resting, scrolled, area)
                if (difference)
                    scrolled.save(Checks.artifact("lesson_scroll", "step_" + step))
                compare(difference, null, "the app bar after " + (step + 1) + " wheel steps")
            }
            verify(flick.contentY > 0, "the page scrolled")
        }
    }
}
