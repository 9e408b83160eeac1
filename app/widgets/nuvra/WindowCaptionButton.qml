import QtQuick
import Nuvra.WidgetSupport

// One caption button: hovered and pressed pick the colours; a tap that ends on the button runs
// the action, one released outside only clears pressed.
Item {
    id: button

    property int glyph: CaptionGlyph.Minimize
    property bool win11: false
    // icon and background colours: normal, hover, pressed
    property var iconColors: ["black", "white", "white"]
    property var backgroundColors: ["transparent", "grey", "darkgrey"]
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed
    readonly property int state_: pressed ? 2 : hovered ? 1 : 0

    signal activated

    implicitWidth: 46
    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.activated()

    Rectangle {
        anchors.fill: parent
        color: button.state_ === 0 ? "transparent" : button.backgroundColors[button.state_]
    }

    CaptionGlyph {
        anchors.centerIn: parent
        width: button.win11 ? 16 : 10
        height: width
        glyph: button.glyph
        win11: button.win11
        color: button.iconColors[button.state_]
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}
