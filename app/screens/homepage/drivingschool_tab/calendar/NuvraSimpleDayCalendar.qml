import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar

// The compact calendar of a colleague or a learner: the schedule at first, week and month to
// choose; a day cell or a week's day header opens that day. Weeks start on Sunday, slots are
// one hour. Above it the learner's cancellation conditions for driving lessons, when there are any.
ColumnLayout {
    id: calendar

    // The first source handed over stays.
    property var source: null
    readonly property alias controller: controller

    spacing: 4

    SimpleCalendarNotes { id: notes }

    SimpleCard {
        objectName: "simpleCalendarCancellationConditions"
        Layout.fillWidth: true
        visible: notes.cancellationConditions !== ""
        Label {
            Layout.fillWidth: true
            Layout.margins: 12
            text: notes.cancellationConditions
            wrapMode: Text.Wrap
        }
    }

    CalendarController {
        id: controller
        source: calendar.source
        weekStart: Qt.Sunday
        slotMinutes: 60
        slotHeight: 40
        timePattern: "HH:mm"
        view: "schedule"
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        TabBar {
            id: views
            objectName: "simpleCalendarViews"
            readonly property var keys: ["schedule", "week", "month"]
            currentIndex: Math.max(0, keys.indexOf(controller.view))
            Repeater {
                model: [qsTr("Termine"), qsTr("Woche"), qsTr("Monat")]
                delegate: TabButton {
                    required property string modelData
                    required property int index
                    objectName: "simpleCalendarView_" + views.keys[index]
                    text: modelData
                    onClicked: controller.view = views.keys[index]
                }
            }
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "simpleCalendarDay"
            visible: controller.view === "day"
            text: Qt.formatDate(controller.displayDate, "dd.MM.yyyy")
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
        controller: calendar.controller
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
            controller: calendar.controller
            showLocation: notes.showLocation
            onEntryTapped: entry => CalendarNavigation.openEntry(calendar, controller, entry)
        }
    }
    Component {
        id: monthView
        CalendarMonthView {
            objectName: "simpleCalendarMonth"
            controller: calendar.controller
            weekdayPattern: "EE"
        }
    }
    Component {
        id: timeView
        CalendarTimeView {
            objectName: "simpleCalendarTime"
            controller: calendar.controller
            weekdayPattern: "EE"
            card: simpleCard
            onEntryTapped: entry => CalendarNavigation.openEntry(calendar, controller, entry)
            Component.onCompleted: scrollToMinute(7 * 60)
        }
    }
    Component {
        id: simpleCard
        NuvraSimpleAppointmentCard { showLocation: notes.showLocation }
    }
}
