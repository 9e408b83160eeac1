import QtQuick
import QtTest
import Nuvra.DrivingSchoolTab
import Nuvra.Testing

// The sample learner's appointment list: it jumps once to today (the offset of today's first
// entry less a tenth of the height, plus 8) and offers the button down only with more below.
TestCase {
    id: testCase
    name: "EducationCalendar"
    width: 800
    height: 500
    when: windowShown
    visible: true

    Component {
        id: tabComponent
        StudentAppointmentsTab { width: 800; height: 500 }
    }

    function initTestCase() {
        SampleLearner.load([])
        tryCompare(SampleLearner, "loaded", true, 15000)
    }

    function test_jumpsToTodayOnceAndScrollsDown() {
        const tab = createTemporaryObject(tabComponent, testCase)
        tab.controller.refresh()
        tryCompare(tab.controller, "busy", false, 10000)
        compare(tab.controller.error, "")
        const list = findChild(tab, "educationCalendarList")
        const calendar = tab.controller.calendar
        verify(calendar.todayOffset() > 0)
        const expected = Math.min(Math.max(calendar.todayOffset() - list.height / 10, 0),
                                  list.contentHeight - list.height) + 8
        tryVerify(() => Math.abs(list.contentY - list.originY - expected) < 1, 5000,
                  "contentY " + (list.contentY - list.originY) + ", expected " + expected)

        // A reload keeps the place: the jump is made once.
        list.contentY = list.originY
        tab.controller.refresh()
        tryCompare(tab.controller, "busy", false, 10000)
        wait(0)
        compare(list.contentY, list.originY)

        const down = findChild(tab, "scrollDownButton")
        tryVerify(() => down.visible)
        mouseClick(down)
        tryVerify(() => !findChild(tab, "educationCalendar").showsScrollDown, 3000)
    }
}
