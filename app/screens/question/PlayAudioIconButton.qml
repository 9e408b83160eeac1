import QtQuick
import QtQuick.Controls
import Nuvra.Question
import Nuvra.Theme
import Nuvra.Widgets

// The speaker beside a text; while its text plays a stop button, with a ring that fills in step
// with the recording once its length is known.
Item {
    id: button

    property bool playing: false
    // Milliseconds; -1 while not known.
    property real duration: -1
    signal play()
    signal stop()

    implicitWidth: 40
    implicitHeight: 40

    RoundButton {
        anchors.fill: parent
        padding: 8
        flat: !button.playing
        highlighted: button.playing
        // A page's keys stay with the page.
        focusPolicy: Qt.NoFocus
        contentItem: PathIcon {
            path: button.playing ? "M6 6h12v12H6z" : QuestionIcons.volumeUp
            size: 24
            color: button.playing ? "white" : Theme.colors.onSurface
        }
        onClicked: button.playing ? button.stop() : button.play()
    }

    Canvas {
        id: ring
        anchors.fill: parent
        visible: button.playing && button.duration > 0
        enabled: false
        property real progress: 0
        onProgressChanged: requestPaint()
        onVisibleChanged: {
            progress = 0
            if (visible)
                fill.restart()
            else
                fill.stop()
        }
        NumberAnimation on progress {
            id: fill
            running: false
            from: 0
            to: 1
            duration: Math.max(0, button.duration)
        }
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const p = Math.min(progress, 0.9999)
            context.fillStyle = Qt.rgba(1, 1, 1, 0.5)
            context.beginPath()
            context.moveTo(width / 2, height / 2)
            context.lineTo(width / 2, 0)
            context.arc(width / 2, height / 2, width / 2, -Math.PI / 2, -Math.PI / 2 + p * 2 * Math.PI, false)
            context.closePath()
            context.fill()
        }
    }
}
