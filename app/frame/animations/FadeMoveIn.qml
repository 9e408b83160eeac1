import QtQuick

// Lets its content glide up into place while fading in, once, after a delay. Only the painting
// moves: the content keeps its place in the layout.
Item {
    id: fade

    default property alias content: holder.data
    property int delay: 0
    property int duration: 200
    property real offset: 30
    property var endAction: null
    property bool played: false
    // The curved value: 0 before the start, 1 at the end.
    property real value: 0
    readonly property bool running: run.running

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: fade.width
        height: fade.height
        opacity: fade.value
        transform: Translate { y: (1 - fade.value) * fade.offset }
    }

    NumberAnimation {
        id: run
        target: fade
        property: "value"
        from: 0
        to: 1
        duration: fade.duration
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
        onFinished: {
            fade.played = true
            const action = fade.endAction  // a function given by the user of the item
            if (action)
                action()
        }
    }

    // A delay of 0 still waits for the next turn of the event loop; the timer goes with the view.
    Timer {
        id: wait
        interval: fade.delay
        onTriggered: if (!fade.played && !run.running) run.start()
    }

    Component.onCompleted: wait.start()
}
