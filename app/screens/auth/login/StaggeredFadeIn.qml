import QtQuick
import Nuvra.Auth
import QtQuick.Layouts
import Nuvra.Animations

// The frame's parts one after another: each fades in and rises into place after its delay;
// when the last one has ended, endAction runs once and the parts stay plain.
ColumnLayout {
    id: stagger

    // [Component]: the parts, in order.
    property list<Component> parts
    property bool animate: true
    property var endAction: null
    // Set from the flag when created; played again when the flag turns on once more.
    property bool animating: animate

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
            Layout.fillWidth: true
            sourceComponent: stagger.animating && stagger.animate ? moving : plain

            Component {
                id: plain
                Loader { sourceComponent: stagger.parts[slot.index] }
            }
            Component {
                id: moving
                FadeMoveIn {
                    delay: SignInFrame.delayOf(slot.index)
                    duration: SignInFrame.fadeDurationMs
                    offset: 100
                    endAction: () => stagger.partEnded(slot.index)
                    Loader { width: parent.width; sourceComponent: stagger.parts[slot.index] }
                }
            }
        }
    }
}
