import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// Holds the place of the QR sign-in handoff card beside the ticket card until it comes.
SimpleCard {
    objectName: "qrHandoffCard"
    innerPadding: 16

    Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: "QrHandoffCard"
        color: Theme.colors.onSurfaceVariant
    }
}
