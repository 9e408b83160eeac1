import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// First as a learner (no user, so no employee): "Kalender exportieren" on the driving-school tab,
// the link copied and its feed read back as a calendar program would. Then as an employee:
// "Termine" from the drawer, the own calendar by day and by week, the next week, back to today;
// then "Suchen", a learner typed by name and opened, and a colleague's schedule and month.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyTeacherCalendar"
        appItem: app
        journey: "teacher_calendar"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function waitFor(parent: var, objectName: string): var {
            let found = null
            tryVerify(() => (found = findChild(parent, objectName)) !== null && found.visible, 5000, objectName)
            return found
        }

        function appointmentRequests(): var {
            return Journey.requests("GET", "/employee/colleague/e-1d4b7a92-6c3e-4f05-a8b1-93e2c7d0f614/appointments")
        }

        // The appointments the time view holds.
        function entriesIn(item): var {
            let entries = item.objectName.startsWith("calendarEntry_") && item.visible ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                entries = entries.concat(entriesIn(item.children[i]))
            return entries
        }

        function test_theCalendarsOfAnEmployee() {
            // The start has loaded the sample account's user, an employee's: first the learner alone.
            verify(Journey.loadLearnerAlone())
            Journey.loadEducation()
            Journey.recordClipboard()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            // As a learner: the calendar export, its link copied, the feed behind it read back.
            mouseClick(waitFor(home, "drawerEntry_education"))
            const school = () => waitFor(home, "drivingSchoolTab")
            tryCompare(school().controller, "state", "loaded", 5000)
            // The tab is built again as the store settles; the action is taken from the last build.
            verify(Journey.settle(app))
            mouseClick(waitFor(school(), "calendarExportAction"))
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "calendarExportDialog"
                      && DialogHost.top.opened, 5000)
            const exportDialog = DialogHost.top
            const link = waitFor(exportDialog.contentItem, "calendarExportLink")
            compare(link.text, Journey.backendUrl() + "calendar/MURB-7K2Q-94XT-L3NA")
            shoot("00_calendar_export")
            mouseClick(waitFor(exportDialog.contentItem, "calendarExportCopy"))
            compare(Journey.copied(), [link.text])
            const feed = Journey.fetchText(Journey.copied()[0])
            compare(feed.status, 200)
            verify(feed.type.startsWith("text/calendar"), feed.type)
            const calendarRead = Journey.readCalendar(feed.text)
            compare(calendarRead.errors, 0)
            verify(calendarRead.summaries.length > 0, "the feed holds the learner's appointments")
            mouseClick(waitFor(exportDialog.contentItem, "calendarExportClose"))
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)

            // The same account as an employee's.
            verify(Journey.loadStaff())
            mouseClick(waitFor(home, "drawerEntry_calendar"))
            // The page's views are found anew at each step: a store change may build them again.
            const tab = () => waitFor(home, "employeeAppointmentsTab")
            const calendar = () => waitFor(tab(), "employeeCalendar")
            tryVerify(() => appointmentRequests().length >= 1, 5000)
            tryCompare(calendar().controller, "loading", false, 5000)
            compare(calendar().controller.view, "day")
            // The day opens where no appointment it shows is cut off above: their titles show.
            const grid = waitFor(calendar(), "calendarTimeGrid")
            verify(Journey.settle(app))
            for (const entry of entriesIn(grid)) {
                const top = entry.mapToItem(grid, 0, 0).y
                verify(top + entry.height <= 0 || top >= -1, entry.objectName + " cut off above the view")
            }
            shoot("01_day")
            mouseClick(waitFor(tab(), "calendarViewToggle"))
            tryCompare(calendar().controller, "view", "week")
            shoot("02_week")

            // The next week lies inside the range the first load asked for (30 days either side).
            const shownWeek = calendar().controller.displayPage
            mouseClick(waitFor(tab(), "calendarNext"))
            tryCompare(calendar().controller, "displayPage", shownWeek + 1)
            compare(calendar().controller.view, "week")
            const asked = appointmentRequests().map(request => request.query)
            verify(asked.some(query => /^start=\d\d\.\d\d\.\d{4}&end=\d\d\.\d\d\.\d{4}$/.test(query)), asked.join(" | "))
            tryCompare(calendar().controller, "loading", false, 5000)
            shoot("03_next_week")

            mouseClick(waitFor(tab(), "calendarToday"))
            tryCompare(calendar().controller, "displayPage", shownWeek)
            shoot("04_today")

            // "Suchen": the people search, a learner by name.
            mouseClick(waitFor(tab(), "employeeSearch"))
            const search = waitFor(app, "teacherAppointmentSearch")
            waitFor(search, "contactEmployeeHeading")
            waitFor(search, "contactStudentHeading")
            shoot("05_search")
            mouseClick(waitFor(search, "teacherSearchField"))
            for (const key of [Qt.Key_K, Qt.Key_L, Qt.Key_A, Qt.Key_R, Qt.Key_A])
                keyClick(key)
            tryVerify(() => Journey.requests("GET", "/employee/students").some(request => request.query.includes("query=klara")), 5000)
            waitFor(search, "student_s-sample-011")
            tryCompare(findChild(search, "teacherSearchNobody"), "visible", false)
            shoot("06_found")
            mouseClick(waitFor(search, "student_s-sample-011"))
            const student = waitFor(app, "teacherStudentAppointmentView")
            tryVerify(() => Journey.requests("GET", "/employee/student/s-sample-011/details").length === 1, 5000)
            waitFor(student, "studentCalendar")
            shoot("07_student")

            // Back to the search, a colleague's schedule, then the month.
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "teacherStudentAppointmentView") === null, 5000)
            const searchAgain = waitFor(app, "teacherAppointmentSearch")
            mouseClick(waitFor(searchAgain, "teacherSearchField"))
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            // Every learner again (the empty query's reply), then the colleague as listed now.
            waitFor(searchAgain, "student_s-sample-001")
            verify(Journey.settle(app))
            mouseClick(waitFor(searchAgain, "colleague_e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852"))
            const view = waitFor(app, "teacherAppointmentView")
            waitFor(view, "simpleCalendarSchedule")
            shoot("08_colleague_schedule")
            mouseClick(waitFor(view, "simpleCalendarView_month"))
            waitFor(view, "simpleCalendarMonth")
            shoot("09_colleague_month")
        }
    }
}
