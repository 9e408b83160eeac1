import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Calendar

// Six weeks of the shown month, up to three dots per day for its entries; a tap on a day opens
// it in the day view, the wheel or a vertical swipe moves by months.
ColumnLayout {
    id: view

    required property CalendarController controller
    property string weekdayPattern: "EE"

    spacing: 0

    function step(months: int) {
        const shown = view.controller.displayDate
        view.controller.showMonth(new Date(shown.getFullYear(), shown.getMonth() + months, 1))
    }

    Component.onCompleted: view.controller.showMonth(view.controller.displayDate)

    Row {
        Layout.fillWidth: true
        Repeater {
            model: view.controller.dayHeaders(view.controller.pageOf(view.controller.displayDate), view.weekdayPattern)
            delegate: Label {
                required property var modelData
                width: view.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData.weekday
                font: Theme.text.labelSmall.font
                color: modelData.nonWorking ? Theme.colors.outline : Theme.colors.onSurface
            }
        }
    }

    GridView {
        id: cells
        objectName: "calendarMonthGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        interactive: false
        cellWidth: width / 7
        cellHeight: height / 6
        model: CalendarMonthModel { controller: view.controller }
        delegate: Item {
            id: cell
            required property date date
            required property int day
            required property bool inMonth
            required property bool today
            required property bool nonWorking
            required property var dots
            objectName: "calendarMonthDay_" + Qt.formatDate(date, "yyyy-MM-dd")
            width: cells.cellWidth
            height: cells.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: cell.nonWorking ? Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g,
                                                 Theme.colors.onSurface.b, 0.04) : "transparent"
                border.width: 1
                border.color: Theme.colors.outlineVariant
            }
            Label {
                anchors.top: parent.top
                anchors.topMargin: 4
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.day
                opacity: cell.inMonth ? 1 : 0.4
                color: cell.today ? Theme.colors.primary : Theme.colors.onSurface
                font.bold: cell.today
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3
                Repeater {
                    model: cell.dots
                    Rectangle {
                        required property color modelData
                        width: 6
                        height: 6
                        radius: 3
                        color: modelData
                    }
                }
            }
            TapHandler { onTapped: view.controller.openDay(cell.date) }
        }
    }

    WheelHandler {
        target: null
        onWheel: event => view.step(event.angleDelta.y > 0 ? -1 : 1)
    }
    DragHandler {
        target: null
        xAxis.enabled: false
        onActiveChanged: if (!active && Math.abs(centroid.position.y - centroid.pressPosition.y) > 60)
                             view.step(centroid.position.y < centroid.pressPosition.y ? 1 : -1)
    }
}
