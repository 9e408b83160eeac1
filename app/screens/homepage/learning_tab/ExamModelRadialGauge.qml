import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// The module gauge: the compartments' running shares on a red track, the whole percentage (or
// a check mark from 100) in the middle.
Item {
    id: gauge

    property real percentage: 0
    property var values: []
    property var colors: []
    property real gaugeScale: 1
    property bool showPercentSign: true

    width: ring.width
    height: ring.height

    RadialGauge {
        id: ring
        values: gauge.values
        colors: gauge.colors
        backgroundColor: "#FFFF3B30"
        thickness: 0.3
        gaugeScale: gauge.gaugeScale
        duration: 800
    }

    PathIcon {
        objectName: "gaugeCheck"
        visible: gauge.percentage >= 100
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1.2 * 14 * gauge.gaugeScale
        size: 28 * gauge.gaugeScale
        color: "#FF34C759"
        path: "M9 16.2 4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z"
    }

    Row {
        visible: gauge.percentage < 100
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1.2 * 14 * gauge.gaugeScale
        Label {
            id: number
            objectName: "gaugeNumber"
            text: Math.trunc(gauge.percentage)
            font.pixelSize: 22 * gauge.gaugeScale
            color: Theme.colors.onSurface
        }
        Label {
            visible: gauge.showPercentSign
            anchors.baseline: number.baseline
            text: "%"
            font.pixelSize: 4 * gauge.gaugeScale
            color: Theme.colors.onSurface
        }
    }
}
