import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar

// The compact calendar of a colleague or a learner: the schedule at first, week and month to
// choose; a day cell or a week's day header opens that day. Weeks start on Sunday, slots are
// one hour.
ColumnLayout {
    id: calendar

    // The first source handed over stays.
    property var source: null
    // Where the school shows lesson places to learners.
    property bool showLocation: false
    readonly property alias controller: controller

    spacing: 4

    CalendarController {
        id: controller
        source: calendar.source
        weekStart: Qt.Sunday
        slotMinutes: 60
        slotHeight: 40
        timePattern: "h a"
        view: "schedule"
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        spacing: 4
        Repeater {
            model: [
                { view: "schedule", text: qsTr("Termine") },
                { view: "week", text: qsTr("Woche") },
                { view: "month", text: qsTr("Monat") }
            ]
            delegate: Button {
                required property var modelData
                objectName: "simpleCalendarView_" + modelData.view
                flat: controller.view !== modelData.view
                highlighted: controller.view === modelData.view
                text: modelData.text
                onClicked: controller.view = modelData.view
            }
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "simpleCalendarDay"
            visible: controller.view === "day"
            text: controller.monthLabel
            font: Theme.text.titleSmall.font
        }
    }

    ProgressBar {
        objectName: "simpleCalendarLoading"
        Layout.fillWidth: true
        visible: controller.loading
        indeterminate: true
        implicitHeight: 4
    }

    CalendarLoadFailure {
        Layout.fillWidth: true
        controller: controller
    }

    Loader {
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: controller.view === "schedule" ? scheduleView
                         : controller.view === "month" ? monthView : timeView
    }

    Component {
        id: scheduleView
        CalendarScheduleView {
            objectName: "simpleCalendarSchedule"
            controller: controller
            showLocation: calendar.showLocation
            onEntryTapped: entry => CalendarNavigation.openEntry(calendar, controller, entry)
        }
    }
    Component {
        id: monthView
        CalendarMonthView {
            objectName: "simpleCalendarMonth"
            controller: controller
            weekdayPattern: "EE"
        }
    }
    Component {
        id: timeView
        CalendarTimeView {
            objectName: "simpleCalendarTime"
            controller: controller
            weekdayPattern: "EE"
            card: simpleCard
            onEntryTapped: entry => CalendarNavigation.openEntry(calendar, controller, entry)
            Component.onCompleted: scrollToMinute(7 * 60)
        }
    }
    Component {
        id: simpleCard
        NuvraSimpleAppointmentCard { showLocation: calendar.showLocation }
    }
}
