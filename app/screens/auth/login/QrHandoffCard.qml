import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Auth
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport

// The QR sign-in from the phone: waiting for the server's code, the code, then who is about to
// sign in; a new content fades through on every change.
SimpleCard {
    id: card
    objectName: "qrHandoffCard"

    readonly property alias controller: controller


    QrHandoffCardController { id: controller }

    SimplePageTransitionSwitcher {
        Layout.fillWidth: true
        Layout.preferredHeight: card.width / 1.05
        childKey: controller.state + controller.qrText + controller.firstname + controller.surname
        child: controller.state === "preview" ? previewContent : codeContent
    }

    Component {
        id: codeContent
        Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 133
                    implicitHeight: 133
                    BusyIndicator {
                        objectName: "qrHandoffWaiting"
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        visible: controller.state === "waiting"
                        running: visible
                    }
                    QrCodeView {
                        objectName: "qrHandoffCode"
                        anchors.fill: parent
                        visible: controller.state === "code"
                        text: controller.qrText
                        color: Theme.colors.onSurface
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Mit QR-Code einloggen")
                    font: Theme.text.titleMedium.font
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("In der App auf Profil > QR-Code scannen")
                    font.family: Theme.text.bodySmall.font.family
                    font.pointSize: 12
                    font.weight: Font.Light
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }
    }

    Component {
        id: previewContent
        Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8
                AvatarCircle {
                    objectName: "qrHandoffAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    name: controller.firstname + " " + controller.surname
                    pictureUrl: controller.pictureUrl
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Schau auf dein Handy")
                    font: Theme.text.titleMedium.font
                }
                Label {
                    objectName: "qrHandoffSignInAs"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Intl.tr("Als {firstname} {surname} anmelden",
                                  { firstname: controller.firstname, surname: controller.surname })
                    font.family: Theme.text.bodyMedium.font.family
                    font.pointSize: 13
                }
                Button {
                    objectName: "qrHandoffCancel"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Abbrechen")
                    onClicked: controller.cancel()
                }
            }
        }
    }
}
