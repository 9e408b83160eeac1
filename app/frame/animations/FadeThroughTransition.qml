import QtQuick

// The fade-through between two pages of one area: the old page fades out over the first 30 %
// of the run, then the new one fades in and grows from 92 % over the rest.
QtObject {
    id: fadeThrough

    property Item outgoing
    property Item incoming
    property int duration: 300
    property real progress: 0
    readonly property bool running: run.running
    signal finished

    readonly property real outgoingOpacity: Math.max(0, 1 - progress / 0.3)
    readonly property real incomingProgress: Math.max(0, (progress - 0.3) / 0.7)

    function start() {
        progress = 0
        run.restart()
    }

    property NumberAnimation run: NumberAnimation {
        target: fadeThrough
        property: "progress"
        from: 0
        to: 1
        duration: fadeThrough.duration
        onFinished: fadeThrough.finished()
    }

    onProgressChanged: {
        if (outgoing)
            outgoing.opacity = outgoingOpacity
        if (incoming) {
            incoming.opacity = incomingProgress
            incoming.scale = 0.92 + 0.08 * incomingProgress
        }
    }
}
