import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Settings

// The own QR tile of the settings list: collapsed a title, expanded the learner's code (the
// server's identification code when there is one) on white in the dark theme.
Column {
    id: tile
    objectName: "qrCodeExpandableTile"

    property color dividerColor: Theme.scaffoldBackgroundColor
    property bool expanded: false

    width: parent ? parent.width : 320

    OwnQrCodeController {
        id: controller
        tile: true
    }

    ItemDelegate {
        objectName: "qrCodeTileHeader"
        width: parent.width
        height: 56
        leftPadding: 16
        onClicked: tile.expanded = !tile.expanded
        contentItem: Row {
            spacing: 16
            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: SettingsIcons.path("qr_code")
                color: Theme.colors.onSurface
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: tile.width - 100
                text: qsTr("Mein Fahrschulausweis")
                font: Theme.text.bodyLarge.font
            }
            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: SettingsIcons.path("expand")
                color: Theme.colors.onSurfaceVariant
                rotation: tile.expanded ? 180 : 0
            }
        }
    }

    Column {
        visible: tile.expanded
        width: parent.width
        spacing: 8

        Label {
            visible: !controller.hasCode
            width: parent.width
            padding: 16
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Konnte keinen QR-Code erzeugen")
        }
        Rectangle {
            visible: controller.hasCode
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(320, tile.width - 32)
            height: width
            radius: 8
            color: Theme.dark ? "white" : "transparent"
            QrCodeView {
                objectName: "qrCodeTileCode"
                anchors.fill: parent
                anchors.margins: 8
                text: controller.code
                color: "black"
            }
        }
        Label {
            visible: controller.hasCode
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Bei Aufforderung bitte kurz herzeigen")
            font: Theme.text.bodySmall.font
        }
        Rectangle {
            width: parent.width
            height: 1
            color: tile.dividerColor
        }
    }
}
