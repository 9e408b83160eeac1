import QtQuick
import QtQuick.Shapes
import Nuvra.WidgetSupport

// Percentages as thick arcs over a 280-degree background arc open at the bottom, swept in on an
// ease-in-out curve when first shown and whenever the values or colours change. Text in the
// middle is the caller's. Stacked segments: cumulative values in ascending order.
Item {
    id: gauge

    // Percentages (0..100), one arc each.
    property var values: []
    property var colors: []
    property color backgroundColor: "grey"
    // Stroke width as a fraction of the radius.
    property real thickness: 0.2
    // The gauge is a square of gaugeScale × 64 px.
    property real gaugeScale: 1
    // Read once: a later duration neither restarts nor changes the sweep.
    property int duration: 1000
    property real progress: 0

    implicitWidth: gaugeScale * 64
    implicitHeight: implicitWidth
    width: implicitWidth
    height: implicitHeight

    RadialGaugeFigures {
        id: figures
        values: gauge.values
        colors: gauge.colors
        side: gauge.width
        thickness: gauge.thickness
        onRestartRequested: if (sweep.created) sweep.restart()
    }

    NumberAnimation {
        id: sweep
        property bool created: false
        target: gauge
        property: "progress"
        from: 0
        to: 1
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    Component.onCompleted: {
        sweep.duration = gauge.duration
        sweep.created = true
        sweep.start()
    }

    Shape {
        objectName: "gaugeBackground"
        anchors.fill: parent
        ShapePath {
            strokeColor: gauge.backgroundColor
            strokeWidth: figures.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: figures.center
                centerY: figures.center
                radiusX: figures.arcRadius
                radiusY: figures.arcRadius
                startAngle: -230
                sweepAngle: 280
            }
        }
    }

    Repeater {
        model: figures.arcs
        delegate: Shape {
            id: arc
            required property var modelData
            readonly property real sweepAngle: modelData.sweep * gauge.progress
            objectName: "gaugeArc"
            anchors.fill: parent
            visible: sweepAngle > 0
            ShapePath {
                strokeColor: arc.modelData.color
                strokeWidth: figures.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: figures.center
                    centerY: figures.center
                    radiusX: figures.arcRadius
                    radiusY: figures.arcRadius
                    startAngle: -230
                    sweepAngle: arc.sweepAngle
                }
            }
        }
    }
}
