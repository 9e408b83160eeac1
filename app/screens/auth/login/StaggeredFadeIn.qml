import QtQuick
import Nuvra.Auth
import QtQuick.Layouts

// The frame's parts one after another: each fades in and rises into place after its delay;
// when the last one has ended, endAction runs once and the parts stay plain. Each part is made
// once: only its painting moves, so what it holds (a typed code, an open channel) and the items
// a user presses stay the same when the entrance ends.
ColumnLayout {
    id: stagger

    // [Component]: the parts, in order.
    property list<Component> parts
    property bool animate: true
    property var endAction: null
    // Set from the flag when created; played again when the flag turns on once more.
    property bool animating: animate
    readonly property bool playing: animating && animate

    onAnimateChanged: if (animate) animating = true

    function partEnded(index: int) {
        if (index !== parts.length - 1 || !animating)
            return
        animating = false
        if (endAction)
            endAction(animate)
    }

    Repeater {
        model: stagger.parts.length
        delegate: Loader {
            id: slot
            required property int index
            // 0 before the part's start, 1 once it is in place.
            property real value: 1

            function play() {
                value = 0
                entrance.restart()
            }
            function showPlain() {
                entrance.stop()
                value = 1
            }

            Layout.fillWidth: true
            // A part that is not shown (a notice that does not apply) takes no room: it took its
            // full height, which pushed the last part below a low window's edge.
            Layout.preferredHeight: item && item.visible ? item.implicitHeight : 0
            sourceComponent: stagger.parts[slot.index]
            opacity: value
            transform: Translate { y: (1 - slot.value) * 100 }

            SequentialAnimation {
                id: entrance
                PauseAnimation { duration: SignInFrame.delayOf(slot.index) }
                NumberAnimation {
                    target: slot
                    property: "value"
                    from: 0
                    to: 1
                    duration: SignInFrame.fadeDurationMs
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.215, 0.61, 0.355, 1.0, 1, 1]
                }
                onFinished: stagger.partEnded(slot.index)
            }

            Connections {
                target: stagger
                function onPlayingChanged() {
                    if (stagger.playing)
                        slot.play()
                    else
                        slot.showPlain()
                }
            }

            Component.onCompleted: if (stagger.playing) play()
        }
    }
}
