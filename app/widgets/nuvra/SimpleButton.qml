import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme

// The large filled button: 450 x 60 at least, corner radius 16, a bold 21 px label.
Button {
    id: button

    property var pressAction: null
    property color color: Material.primary
    property color disabledColor: Qt.rgba(color.r, color.g, color.b, 0.38)
    property color labelColor: Theme.textOn(color)

    enabled: pressAction !== null
    implicitWidth: Math.max(450, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 60
    font.pixelSize: 21
    font.weight: Font.Bold
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: if (pressAction) pressAction()

    contentItem: Label {
        text: button.text
        font: button.font
        color: button.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 16
        color: button.enabled ? button.color : button.disabledColor
        // The focus ring in the label's colour, which reads on the fill (a lighter fill colour
        // vanished on a light button).
        border.width: button.visualFocus ? 3 : 0
        border.color: button.labelColor
        Rectangle { anchors.fill: parent; radius: 16; color: "white"; opacity: button.down ? 0.2 : button.hovered ? 0.08 : 0 }
    }
}
