import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar

// The entries listed by day, each month under its heading; days without entries are left out.
ListView {
    id: view

    required property CalendarController controller
    property string weekdayPattern: "EEE"
    property bool showLocation: false
    signal entryTapped(int entry)

    clip: true
    spacing: 4
    model: CalendarScheduleModel {
        id: schedule
        controller: view.controller
        weekdayPattern: view.weekdayPattern
        onChanged: view.positionViewAtIndex(schedule.todayRow, ListView.Beginning)
    }
    Component.onCompleted: view.controller.showSchedule(view.controller.displayDate)
    onAtYEndChanged: if (atYEnd && count > 0) view.controller.showScheduleFromToday()

    delegate: Loader {
        id: row
        required property int index
        required property string rowKind
        required property string title
        required property string dayNumber
        required property int entry
        required property string entryId
        required property string eventName
        required property string description
        required property string location
        required property string timeRange
        required property color entryColor
        required property string kind
        width: view.width
        sourceComponent: rowKind === "month" ? monthRow : rowKind === "day" ? dayRow : entryRow

        Component {
            id: monthRow
            RowLayout {
                spacing: 8
                PathIcon { Layout.leftMargin: 8; size: 20; color: Theme.colors.primary; path: CalendarIcons.event }
                Label {
                    Layout.topMargin: 12
                    Layout.bottomMargin: 4
                    text: row.title
                    color: Theme.colors.primary
                    font: Theme.text.titleMedium.font
                }
                Item { Layout.fillWidth: true }
            }
        }
        Component {
            id: dayRow
            RowLayout {
                Label {
                    Layout.leftMargin: 8
                    text: row.title + " " + row.dayNumber
                    font: Theme.text.labelLarge.font
                    color: Theme.colors.onSurfaceVariant
                }
                Item { Layout.fillWidth: true }
            }
        }
        Component {
            id: entryRow
            Item {
                implicitHeight: card.implicitHeight
                NuvraSimpleAppointmentCard {
                    id: card
                    objectName: "scheduleEntry_" + row.entryId
                    x: 48
                    width: parent.width - 56
                    kind: row.kind
                    eventName: row.eventName
                    description: row.description
                    location: row.location
                    showLocation: view.showLocation
                    timeRange: row.timeRange
                    entryColor: row.entryColor
                    onTapped: view.entryTapped(row.entry)
                }
            }
        }
    }
}
