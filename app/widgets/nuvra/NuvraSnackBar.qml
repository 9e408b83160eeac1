import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A floating snack bar 384 wide near the bottom of the window; it closes itself after a while.
Popup {
    id: bar

    property string text
    property int duration: 4000
    property color color: "#FF323232"

    signal finished

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: parent.height - height - 16
    width: 384
    padding: 16
    closePolicy: Popup.NoAutoClose
    Material.theme: Material.Dark

    background: Rectangle { radius: 8; color: bar.color }
    contentItem: Label { objectName: "snackBarText"; text: bar.text; wrapMode: Text.Wrap }

    Timer { running: bar.opened; interval: bar.duration; onTriggered: bar.close() }
    onClosed: finished()
}
