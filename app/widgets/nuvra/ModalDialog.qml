import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The frame of every shared dialog: modal, centred, closed by a tap outside or Escape, and
// destroyed once closed when it was created for one showing.
Popup {
    id: dialog

    property bool destroyOnClose: false

    signal finished

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 24
    width: Math.min(implicitWidth, (parent ? parent.width : implicitWidth) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)

    background: Rectangle {
        color: dialog.Material.dialogColor
        radius: 28
    }

    onClosed: {
        finished()
        if (destroyOnClose)
            destroy()
    }
}
