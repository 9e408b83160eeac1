import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Controls.Material

// A full-width tonal button 56 high; its corners follow its place in a group of buttons.
Button {
    id: button

    property real topRadius: 12
    property real bottomRadius: 12
    readonly property bool dark: Material.theme === Material.Dark
    readonly property color fill: dark ? Material.primary : Theme.colors.secondaryContainer

    implicitHeight: 56
    Material.foreground: dark ? Material.background : Material.primary
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: CornerRectangle {
        topRadius: button.topRadius
        bottomRadius: button.bottomRadius
        color: button.enabled ? button.fill : Qt.rgba(button.fill.r, button.fill.g, button.fill.b, 0.52)
        Rectangle {
            anchors.fill: parent
            visible: button.visualFocus || button.down || button.hovered
            radius: Math.min(button.topRadius, button.bottomRadius)
            color: Qt.rgba(0, 0, 0, button.down ? 0.12 : 0.06)
            border.width: button.visualFocus ? 2 : 0
            border.color: button.Material.foreground
        }
    }
}
