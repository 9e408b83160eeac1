import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Settings

// The own QR page: the learner's locally encoded code, modules white in the dark theme; while
// it shows, the window stays out of screenshots at full brightness.
Item {
    id: page
    objectName: "myQrCodeTab"

    OwnQrCodeController { id: controller }

    Loader {
        anchors.fill: parent
        active: !controller.hasCode
        sourceComponent: ErrorScreen { message: "qr code content is null" }
    }

    SettingsPage {
        anchors.fill: parent
        visible: controller.hasCode
        title: qsTr("Mein QR-Code")

        SimpleCard {
            width: parent.width
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 320
                implicitHeight: 320
                QrCodeView {
                    objectName: "myQrCode"
                    anchors.centerIn: parent
                    width: 288
                    height: 288
                    text: controller.code
                    color: Theme.dark ? "white" : "black"
                }
            }
        }
        Label {
            width: parent.width
            padding: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Zeige bei Aufforderungen diesen QR-Code deinen Lehrer oder deiner Fahrschule, damit man dich direkt im System zuordnen kann.")
        }
    }
}
