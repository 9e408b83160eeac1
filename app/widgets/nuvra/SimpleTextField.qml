import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A one-line filled text field without border lines; the prefix icon sits before the text.
TextField {
    id: field

    property string prefixIconPath
    property color fillColor: Material.dialogColor
    property real cornerRadius: 4
    property bool obscureText: false
    property bool suggestions: false

    signal submitted(string text)

    echoMode: obscureText ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: (suggestions ? Qt.ImhNone : Qt.ImhNoPredictiveText) | Qt.ImhNoAutoUppercase
    horizontalAlignment: TextInput.AlignLeft
    cursorDelegate: Rectangle { width: 2; color: field.Material.accent; visible: field.cursorVisible }
    leftPadding: (prefixIconPath.length > 0 ? 40 : 12)
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    selectByMouse: true
    onAccepted: submitted(text)

    background: Rectangle {
        implicitHeight: 40
        radius: field.cornerRadius
        color: field.fillColor
        PathIcon {
            visible: field.prefixIconPath.length > 0
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            size: 20
            path: field.prefixIconPath
            color: field.activeFocus ? field.Material.accent : field.Material.hintTextColor
        }
    }
}
