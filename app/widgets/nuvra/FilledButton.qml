import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme

// A button filled with a colour of the theme, its label and icon in that colour's "on" colour;
// without a fill it is a text button. It draws its own background: the style's own ignores a
// fill given on the button and is drawn through a layer that not every renderer shows.
Button {
    id: button

    // Transparent: a text button in labelColor. Not named `onFill`: a name of "on" and a capital
    // is a signal handler's, and its default binding was lost (the label was black on any fill).
    property color fill: Theme.colors.primary
    property color labelColor: Theme.colors.onPrimary

    Material.foreground: labelColor
    icon.color: labelColor

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: height / 2
        color: button.enabled ? button.fill : Qt.rgba(button.fill.r, button.fill.g, button.fill.b, button.fill.a * 0.38)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.labelColor
            opacity: button.down ? 0.16 : button.hovered || button.visualFocus ? 0.08 : 0
        }
    }
}
