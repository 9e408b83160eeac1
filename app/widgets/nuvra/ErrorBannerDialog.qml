import QtQuick
import QtQuick.Controls

// The central error dialog: the chosen texts and picture, "Weiter" and the details tile.
BannerDialog {
    id: dialog

    property string summary
    property string details
    property var confirm: null

    button: BannerDialogButton { text: qsTr("Weiter"); action: dialog.confirm }

    DebugTile {
        summary: dialog.summary
        details: dialog.details
    }
}
