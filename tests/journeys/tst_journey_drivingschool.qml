import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A learner of the sample school opens her education from the drawer: the appointments on
// today, a refresh by F5, a past lesson's track, the missed course lesson, the curriculum of
// class B, her practice grade, and a to-do's mail to the school.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyDrivingSchool"
        appItem: app
        journey: "drivingschool"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        // The row of the appointment list whose data passes the test, once it is built.
        function rowWhere(list, test) {
            const delegates = list.contentItem.children
            for (let i = 0; i < delegates.length; ++i) {
                const loader = delegates[i].children[0]
                const row = loader ? loader.item : null
                if (row && row.row && test(row.row))
                    return row
            }
            return null
        }

        function shown(list, row) {
            const slot = row.parent.parent
            return slot.y >= list.contentY + 66 && slot.y + slot.height <= list.contentY + list.height
        }

        // Scrolls the list by the wheel (up for a negative step) until the row is on screen.
        function scrollTo(list, test, step) {
            let row = null
            for (let i = 0; i < 60; ++i) {
                row = rowWhere(list, test)
                if (row && shown(list, row))
                    break
                mouseWheel(list, list.width / 2, list.height / 2, 0, step)
                wait(20)
            }
            verify(row && shown(list, row), "the row is on screen")
            tryVerify(() => !list.moving)
            return row
        }

        function openCard(row) {
            const card = findChild(row, "appointmentCard" + row.rowIndex)
            verify(card, "the card")
            mouseClick(card)
            let page = null
            tryVerify(() => (page = findChild(app, "appointmentDetailScreen")) !== null && page.visible, 5000)
            tryCompare(app.navigator, "busy", false)
            return page
        }

        // The sub-tab has swiped into place.
        function inPlace(tab, page) {
            tryVerify(() => Math.abs(page.mapToItem(findChild(tab, "drivingSchoolPages"), 0, 0).x) < 1, 3000)
        }

        function closePage(objectName: string) {
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, objectName) === null, 5000)
            tryCompare(app.navigator, "busy", false)
        }

        function test_appointmentsTheoryPracticeAndToDos() {
            verify(Journey.loadLearner())
            Journey.loadEducation()
            Journey.recordLaunches()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(findChild(home, "drawerEntry_education"))
            verify(Journey.settle(app))
            let tab = null
            tryVerify(() => (tab = findChild(home, "drivingSchoolTab")) !== null && tab.visible, 5000)
            tryCompare(tab.controller, "state", "loaded")
            let appointments = null
            tryVerify(() => (appointments = findChild(tab, "studentAppointmentsTab")) !== null, 5000)
            const list = findChild(appointments, "educationCalendarList")
            // The list has jumped to today: today's first entry is on screen.
            let today = null
            tryVerify(() => (today = rowWhere(list, row => row.today)) !== null, 5000)
            const slot = today.parent.parent
            verify(slot.y >= list.contentY && slot.y + slot.height <= list.contentY + list.height, "today's entry is shown")
            // The sample learner also works in the school's office: no export for an employee.
            verify(!findChild(tab, "calendarExportAction").visible)
            shoot("01_appointments_today")

            // F5 reloads the education view and the learner together.
            const educationLoads = Journey.requests("GET", "/v2/student/education").length
            const learnerLoads = Journey.requests("GET", "/v2/student").length
            keyClick(Qt.Key_F5)
            tryVerify(() => Journey.requests("GET", "/v2/student/education").length === educationLoads + 1, 5000)
            tryVerify(() => Journey.requests("GET", "/v2/student").length === learnerLoads + 1, 5000)
            tryCompare(appointments.controller, "busy", false)

            // Up to October's lesson, whose track has points.
            const past = scrollTo(list, row => row.title === "Fahrstunde Klasse B" && row.section.startsWith("Oktober"), 120)
            let detail = openCard(past)
            tryCompare(detail.controller, "trackState", "points", 5000)
            compare(Journey.requests("GET", "/v2/student/education/track/7001").length, 1)
            verify(findChild(detail, "trackPreview").visible)
            shoot("02_past_lesson_track")
            closePage("appointmentDetailScreen")

            // The course lesson of two days ago was reserved and not attended.
            const missed = scrollTo(list, row => row.mark === "Verpasst", -120)
            detail = openCard(missed)
            compare(detail.controller.kind, "courseLesson")
            verify(findChild(detail, "identityCard").visible)
            shoot("03_missed_course_lesson")
            closePage("appointmentDetailScreen")

            // Theory: class B (not done) first; alternative dates are allowed, so it opens its page.
            mouseClick(findChild(tab, "drivingSchoolTab_Theorie"))
            let theory = null
            tryVerify(() => (theory = findChild(tab, "studentTheoreticalTab")) !== null && theory.visible, 5000)
            inPlace(tab, theory)
            let entry = null
            tryVerify(() => (entry = findChild(theory, "educationEntry0")) !== null, 5000)
            compare(findChild(entry, "educationEntryTitle").text, "Klasse B")
            tryVerify(() => Journey.settle(app))
            mouseClick(entry)
            let curriculum = null
            tryVerify(() => (curriculum = findChild(app, "studentCurriculumScreen")) !== null && curriculum.visible, 5000)
            tryCompare(app.navigator, "busy", false)
            compare(curriculum.controller.title, "Klasse B")
            verify(curriculum.controller.hasLessons)
            shoot("04_curriculum_b")
            closePage("studentCurriculumScreen")

            // Practice: ratings 4, 3 and 5 (the unrated one left out) give 4.
            mouseClick(findChild(tab, "drivingSchoolTab_Praxis"))
            let practice = null
            tryVerify(() => (practice = findChild(tab, "studentPracticalTab")) !== null && practice.visible, 5000)
            inPlace(tab, practice)
            tryVerify(() => findChild(practice, "practiceMean") !== null)
            compare(findChild(practice, "practiceMean").text, "4")
            shoot("05_practice")

            // To-dos: the open ones first; the last open one mails its document to the school.
            mouseClick(findChild(tab, "drivingSchoolTab_Aufgaben"))
            let todos = null
            tryVerify(() => (todos = findChild(tab, "studentTodoTab")) !== null && todos.visible, 5000)
            inPlace(tab, todos)
            const open = findChild(todos, "educationEntry1")
            compare(findChild(open, "educationEntryTitle").text, "Pass & Nr. #3")
            shoot("06_todos")
            // Only the school ticks a to-do off.
            mouseClick(findChild(todos, "educationEntry2"))
            tryVerify(() => SnackBars.current && SnackBars.current.text === "Dies kann nur deine Fahrschule abhaken", 3000)
            compare(Journey.launched().length, 0)
            mouseClick(open)
            tryVerify(() => Journey.launched().length === 1, 3000)
            const link = Journey.launched()[0]
            verify(link.startsWith("mailto:office@fahrschule-murblick.example?subject=Pass%20%26%20Nr.%20%233%20von%20"), link)
            verify(link.includes("&body="), link)

            // A reload that brings a row less rebuilds every row. October's lesson is open when
            // the answer comes, in which the school has cancelled it: its page stays as it was.
            mouseClick(findChild(tab, "drivingSchoolTab_Termine"))
            inPlace(tab, appointments)
            const october = scrollTo(list, row => row.title === "Fahrstunde Klasse B" && row.section.startsWith("Oktober"), 120)
            const rows = appointments.controller.calendar.count
            Journey.delayEducationWithout("driving_lessons", 0, 3000)
            keyClick(Qt.Key_F5)
            detail = openCard(october)
            const title = findChild(detail, "appointmentDetailAppBar").title
            const firstDetail = findChild(detail, "detailRow0").text
            verify(appointments.controller.busy, "the reload is still under way")
            tryCompare(appointments.controller.calendar, "count", rows - 1, 10000)
            gc()
            wait(50)
            compare(findChild(detail, "appointmentDetailAppBar").title, title)
            compare(findChild(detail, "detailRow0").text, firstDetail)
            verify(findChild(detail, "trackPreview").visible)
            shoot("07_lesson_after_reload")
            closePage("appointmentDetailScreen")

            // The same on the theory tab: class B's page is open when a reload leaves out the
            // basic course.
            mouseClick(findChild(tab, "drivingSchoolTab_Theorie"))
            inPlace(tab, theory)
            tryVerify(() => Journey.settle(app))
            entry = findChild(theory, "educationEntry0")
            compare(findChild(entry, "educationEntryTitle").text, "Klasse B")
            Journey.delayEducationWithout("curricula", 0, 3000)
            keyClick(Qt.Key_F5)
            mouseClick(entry)
            tryVerify(() => (curriculum = findChild(app, "studentCurriculumScreen")) !== null && curriculum.visible, 5000)
            tryCompare(app.navigator, "busy", false)
            verify(theory.controller.busy, "the reload is still under way")
            tryCompare(theory.controller.entries, "count", 1, 10000)
            gc()
            wait(50)
            compare(findChild(curriculum, "curriculumAppBar").title, "Klasse B")
            verify(findChild(curriculum, "curriculumLessons").visible)
            shoot("08_curriculum_after_reload")
            // Its next lessons open their pages as the appointment list's rows do.
            let next = null
            for (let i = 0; i < 10 && !next; ++i) {
                const row = findChild(curriculum, "appointmentRow" + i)
                if (row && row.row.hasTarget)
                    next = row
            }
            verify(next, "a lesson of the curriculum that has a page")
            detail = openCard(next)
            verify(findChild(detail, "appointmentDetailAppBar").title !== "", "the lesson's page has its title")
            verify(findChild(detail, "detailsCard").visible)
            verify(Journey.settle(detail), "the card has grown into the page")
            closePage("appointmentDetailScreen")
            closePage("studentCurriculumScreen")
        }
    }
}
