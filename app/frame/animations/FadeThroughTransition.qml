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

    // Worked out here, not in bindings: a binding on progress may not have updated yet when
    // this handler runs, which left the last step one frame behind.
    onProgressChanged: {
        const incomingProgress = Math.max(0, (progress - 0.3) / 0.7)
        if (outgoing)
            outgoing.opacity = Math.max(0, 1 - progress / 0.3)
        if (incoming) {
            incoming.opacity = incomingProgress
            incoming.scale = 0.92 + 0.08 * incomingProgress
        }
    }
}
