import QtQuick
import QtQuick.Controls

// A round outlined button with a near-white icon (the sign-in providers' logos).
RoundButton {
    id: button

    property string iconPath
    property var pressAction: null

    padding: 16
    flat: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: if (pressAction) pressAction()

    contentItem: PathIcon { path: button.iconPath; size: 24; color: "#FFFFFBFF" }
    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(1, 1, 1, 0.2) : button.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        border.width: button.visualFocus ? 2 : 1
        border.color: "#FFFFFBFF"
    }
}
