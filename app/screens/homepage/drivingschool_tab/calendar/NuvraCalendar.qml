import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar

// The employee's own calendar: the month button with its date picker, "Heute", the day/week
// toggle and "Neuladen" above day or week pages of 30-minute slots from a Monday.
ColumnLayout {
    id: calendar

    // The first source handed over stays.
    property var source: null
    readonly property alias controller: controller

    spacing: 0

    CalendarController {
        id: controller
        source: calendar.source
        weekStart: Qt.Monday
        slotMinutes: 30
        slotHeight: 50
        timePattern: "HH:mm"
    }

    Component.onCompleted: {
        controller.reload()
        controller.showToday()
        Qt.callLater(() => timeView.scrollToMinute(controller.scrollMinute))
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight
        color: Theme.colors.surface
        RowLayout {
            id: header
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            Button {
                objectName: "calendarMonthButton"
                flat: true
                text: controller.monthLabel
                icon.source: ""
                onClicked: monthPicker.open()
                contentItem: RowLayout {
                    spacing: 4
                    Label { text: controller.monthLabel; font: Theme.text.titleMedium.font }
                    PathIcon { size: 20; color: Theme.colors.onSurface; path: CalendarIcons.dropDown }
                }
            }
            ToolButton {
                objectName: "calendarPrevious"
                text: "‹"
                font: Theme.text.titleLarge.font
                onClicked: controller.showPage(controller.displayPage - 1)
            }
            ToolButton {
                objectName: "calendarNext"
                text: "›"
                font: Theme.text.titleLarge.font
                onClicked: controller.showPage(controller.displayPage + 1)
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "calendarToday"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Heute")
                Accessible.name: qsTr("Heute")
                contentItem: PathIcon { size: 22; color: Theme.colors.onSurface; path: CalendarIcons.today }
                onClicked: controller.showToday()
            }
            ToolButton {
                objectName: "calendarViewToggle"
                ToolTip.visible: hovered
                ToolTip.text: controller.view === "week" ? qsTr("Tagesansicht") : qsTr("Wochenansicht")
                Accessible.name: ToolTip.text
                contentItem: PathIcon {
                    size: 22
                    color: Theme.colors.onSurface
                    path: controller.view === "week" ? CalendarIcons.day : CalendarIcons.week
                }
                onClicked: controller.toggleDayWeek()
            }
            ToolButton {
                objectName: "calendarReload"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Neuladen")
                Accessible.name: qsTr("Neuladen")
                contentItem: PathIcon { size: 22; color: Theme.colors.onSurface; path: CalendarIcons.refresh }
                onClicked: controller.reload()
            }
        }
    }

    CalendarLoadFailure {
        Layout.fillWidth: true
        controller: calendar.controller
    }

    CalendarTimeView {
        id: timeView
        Layout.fillWidth: true
        Layout.fillHeight: true
        controller: calendar.controller
        weekdayPattern: "EEE"
        card: controller.view === "week" ? weekCard : dayCard
        onEntryTapped: entry => CalendarNavigation.openEntry(calendar, controller, entry)
    }

    Component { id: dayCard; NuvraAppointmentCardDay {} }
    Component { id: weekCard; NuvraAppointmentCardWeek { property string kind } }

    ModalDialog {
        id: monthPicker
        objectName: "calendarMonthPicker"
        parent: Overlay.overlay
        implicitWidth: 360
        contentItem: TargetDayCalendar {
            objectName: "calendarMonthPickerCalendar"
            firstDay: ({ year: 2000, month: 0, day: 1 })
            lastDay: ({ year: 2100, month: 0, day: 1 })
            shownDay: ({ year: controller.displayDate.getFullYear(), month: controller.displayDate.getMonth(),
                         day: controller.displayDate.getDate() })
            selectedDay: shownDay
            onChosen: (year, month, day) => {
                controller.displayDate = new Date(year, month, day)
                monthPicker.close()
            }
        }
    }
}
