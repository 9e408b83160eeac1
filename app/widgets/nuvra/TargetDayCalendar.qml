import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme

// A month calendar for the goal's day: the days from firstDay to lastDay can be chosen, today
// is marked, the chosen day is filled. Opens on shownDay's month.
ColumnLayout {
    id: calendar

    // Days as { year, month (0 for January), day }.
    property var firstDay: ({ year: 2000, month: 0, day: 1 })
    property var lastDay: ({ year: 2100, month: 0, day: 1 })
    property var shownDay: firstDay
    property var selectedDay: ({ year: 0, month: 0, day: 0 })
    property int month: shownDay.month
    property int year: shownDay.year
    readonly property bool canGoBack: year * 12 + month > firstDay.year * 12 + firstDay.month
    readonly property bool canGoOn: year * 12 + month < lastDay.year * 12 + lastDay.month
    signal chosen(int year, int month, int day)

    function step(months: int) {
        const index = year * 12 + month + months
        year = Math.floor(index / 12)
        month = index % 12
    }
    function dayNumber(year: int, month: int, day: int): int {
        return year * 10000 + month * 100 + day
    }
    function inRange(year: int, month: int, day: int): bool {
        const number = dayNumber(year, month, day)
        return number >= dayNumber(firstDay.year, firstDay.month, firstDay.day)
                && number <= dayNumber(lastDay.year, lastDay.month, lastDay.day)
    }

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        Label {
            objectName: "calendarMonth"
            Layout.fillWidth: true
            text: grid.locale.standaloneMonthName(calendar.month) + " " + calendar.year
            font: Theme.text.titleMedium.font
        }
        ToolButton {
            objectName: "calendarBack"
            text: "‹"
            enabled: calendar.canGoBack
            onClicked: calendar.step(-1)
        }
        ToolButton {
            objectName: "calendarNext"
            text: "›"
            enabled: calendar.canGoOn
            onClicked: calendar.step(1)
        }
    }

    DayOfWeekRow {
        Layout.fillWidth: true
        locale: grid.locale
        // The row's own delegate is a plain text in black, whatever the look.
        delegate: Label {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
    }

    MonthGrid {
        id: grid
        objectName: "calendarGrid"
        Layout.fillWidth: true
        month: calendar.month
        year: calendar.year
        // Names in the shown language; weeks start on Monday as in Austria.
        locale: Qt.locale(IntlState.language + "_AT")

        delegate: Rectangle {
            id: cell
            required property var model
            readonly property bool selectable: cell.model.month === calendar.month
                                               && calendar.inRange(cell.model.year, cell.model.month, cell.model.day)
            readonly property bool chosenDay: cell.model.year === calendar.selectedDay.year
                                              && cell.model.month === calendar.selectedDay.month
                                              && cell.model.day === calendar.selectedDay.day
            objectName: "calendarDay_" + cell.model.year + "_" + (cell.model.month + 1) + "_" + cell.model.day
            implicitWidth: 36
            implicitHeight: 36
            radius: height / 2
            color: chosenDay && cell.model.month === calendar.month ? Theme.colors.primary : "transparent"
            border.width: cell.model.today ? 1 : 0
            border.color: Theme.colors.primary
            opacity: cell.model.month === calendar.month ? 1 : 0
            TapHandler {
                enabled: cell.selectable
                onTapped: calendar.chosen(cell.model.year, cell.model.month, cell.model.day)
            }
            Text {
                anchors.centerIn: parent
                text: cell.model.day
                color: cell.chosenDay ? Theme.colors.onPrimary
                                      : cell.selectable ? Theme.colors.onSurface
                                                        : Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g,
                                                                  Theme.colors.onSurface.b, 0.38)
                font: Theme.text.bodyMedium.font
            }
        }
    }
}
