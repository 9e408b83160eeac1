import QtQuick
import QtQuick.Shapes
import Nuvra.Theme
import Nuvra.GoalTab

// The chart of the studied hours as its controller lays it out for this size: filled areas
// with a 2 px top edge, the date labels below, the value labels on the left. Grows up from the
// bottom over 400 ms when built.
Item {
    id: view
    objectName: "studiedHoursChart"

    required property DailyStudiedHoursController controller
    property real reveal: 0

    onWidthChanged: controller.chartSize = Qt.size(width, height)
    onHeightChanged: controller.chartSize = Qt.size(width, height)
    Component.onCompleted: {
        controller.chartSize = Qt.size(width, height)
        entry.start()
    }

    TextMetrics {
        id: widestDate
        font: Theme.text.bodySmall.font
        text: view.controller.widestDateLabel
    }
    Binding {
        target: view.controller
        property: "dateLabelWidth"
        value: widestDate.width
    }

    NumberAnimation {
        id: entry
        target: view
        property: "reveal"
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.OutCubic
    }

    Item {
        anchors.fill: parent
        transform: Scale {
            origin.y: view.controller.plot.y + view.controller.plot.height
            yScale: view.reveal
        }

        Repeater {
            model: view.controller.series
            delegate: Shape {
                id: series
                required property var modelData
                objectName: "chartSeries"
                anchors.fill: parent
                ShapePath {
                    strokeWidth: -1
                    strokeColor: "transparent"
                    fillColor: series.modelData.fill
                    PathPolyline { path: series.modelData.area }
                }
                ShapePath {
                    strokeWidth: 2
                    strokeColor: series.modelData.color
                    fillColor: "transparent"
                    PathPolyline { path: series.modelData.points }
                }
            }
        }
    }

    Repeater {
        model: view.controller.valueLabels
        delegate: Text {
            required property var modelData
            x: view.controller.plot.x - width - 6
            y: modelData.position - height / 2
            text: modelData.text
            color: Theme.colors.onSurfaceVariant
            font: Theme.text.bodySmall.font
        }
    }

    Repeater {
        model: view.controller.dateLabels
        delegate: Text {
            required property var modelData
            x: Math.max(0, Math.min(view.width - width, modelData.position - width / 2))
            y: view.controller.plot.y + view.controller.plot.height + 4
            text: modelData.text
            color: Theme.colors.onSurfaceVariant
            font: Theme.text.bodySmall.font
        }
    }
}
