import QtQuick

// Shown instead of the root view when the app could not start. It uses neither the app's
// theme nor its translations: the start-up that provides them is what failed.
Rectangle {
    id: root
    objectName: "initializationErrorApp"
    anchors.fill: parent
    color: "white"

    // The caught error, shown through its text form.
    property var error

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 0

        TextEdit {
            objectName: "errorTitle"
            width: parent.width
            horizontalAlignment: TextEdit.AlignHCenter
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            color: "#f44336"
            font.pixelSize: 18
            font.weight: Font.Bold
            text: qsTr("App konnte nicht starten. Bitte wende dich an den Support")
        }

        TextEdit {
            objectName: "errorText"
            width: parent.width
            horizontalAlignment: TextEdit.AlignHCenter
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            color: "#f44336"
            font.pixelSize: 16
            text: String(root.error)
        }
    }
}
