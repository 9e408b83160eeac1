import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.SettingDialog

// One practice area as a modal bottom sheet: its name, a request to treat it with care, and
// where it is.
Popup {
    id: sheet
    objectName: "practiceAreaSheet"

    property string name
    property string location
    property bool destroyOnClose: false

    signal finished

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    width: Math.min(parent ? parent.width : 640, 640)
    x: ((parent ? parent.width : width) - width) / 2
    y: (parent ? parent.height : height) - height
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    padding: 16
    topPadding: 8

    background: Rectangle {
        color: sheet.Material.dialogColor
        radius: 28
        // square lower corners
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 28
            color: parent.color
        }
    }

    onClosed: {
        finished()
        if (destroyOnClose)
            destroy()
    }

    Column {
        width: sheet.availableWidth
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 4
            radius: 2
            color: Theme.colors.onSurfaceVariant
            opacity: 0.4
        }
        Label {
            objectName: "practiceAreaName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.name
            font.family: Theme.text.headlineSmall.font.family
            font.pixelSize: Theme.text.headlineSmall.font.pixelSize
            font.bold: true
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Ihr Übungsplatz für den Führerschein – bitte mit Sorgfalt und Respekt behandeln.")
        }
        PracticeAreaLocation {
            width: parent.width
            text: sheet.location
        }
        Item { width: 1; height: 8 }
    }
}
