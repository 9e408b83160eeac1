import QtQuick

// Draws attention to its content: 1.5 s after it is shown, the content grows to 120 % and back
// three times in a row, then rests at its normal size.
Item {
    id: pulse

    default property alias content: holder.data
    readonly property int pulseDuration: 700
    readonly property int startDelay: 1500
    readonly property int pulses: 3
    property int finishedPulses: 0
    // The eased run of one pulse, 0 to 1; the scale goes 1.0 → 1.2 over its first half and back.
    property real progress: 0
    readonly property real scaleValue: progress < 0.5 ? 1 + 0.4 * progress : 1.2 - 0.4 * (progress - 0.5)
    readonly property bool running: run.running

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: pulse.width
        height: pulse.height
        scale: pulse.scaleValue
        transformOrigin: Item.Center
    }

    NumberAnimation {
        id: run
        target: pulse
        property: "progress"
        to: 1
        duration: pulse.pulseDuration
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.42, 0.0, 0.58, 1.0, 1, 1]
        onFinished: {
            pulse.finishedPulses += 1
            if (pulse.finishedPulses < pulse.pulses) {
                pulse.progress = 0
                run.start()
            } else {
                pulse.progress = 1
            }
        }
    }

    Timer {
        id: wait
        interval: pulse.startDelay
        running: true
        onTriggered: run.start()
    }
}
