import QtQuick
import Nuvra.Theme

// A round toggle of one weekday: filled in the primary colour when selected, outlined when not;
// the day's first letter in the middle. The whole circle takes taps.
Rectangle {
    id: chip

    required property string letter
    required property bool selected
    property real size: 40
    signal tapped()

    width: size
    height: size
    radius: size / 2
    color: selected ? Theme.colors.primary : "transparent"
    border.width: selected ? 0 : 1
    border.color: selected ? Theme.colors.primary : Theme.colors.outline

    Text {
        anchors.centerIn: parent
        text: chip.letter
        color: chip.selected ? Theme.colors.onPrimary : Theme.colors.onSurface
        font: Theme.text.labelLarge.font
    }

    TapHandler {
        onTapped: chip.tapped()
    }
}
