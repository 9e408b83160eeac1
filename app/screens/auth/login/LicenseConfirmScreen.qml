import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// The ticket's confirmation: greets the owner by the names stored with the ticket; "Jetzt
// starten" signs in with it. The ticket card grows into this page and shrinks back on leaving.
Page {
    id: screen
    objectName: "licenseConfirmScreen"

    property string firstname
    property string surname
    property string ticket
    // Given by the container transform: back into the ticket card.
    property var closeContainer

    function close() {
        if (screen.closeContainer)
            screen.closeContainer()
    }

    LicenseConfirmController {
        id: controller
        firstname: screen.firstname
        surname: screen.surname
        ticket: screen.ticket
        onTicketNotFound: Dialogs.showBannerDialog("assets/banner/Banner_14_accident.webp",
                                                   qsTr("Ticket nicht gefunden"), qsTr("Ticket nicht gefunden"))
        onAlreadyActivated: Dialogs.showBannerDialog("assets/banner/Banner_14_accident.webp",
                                                     qsTr("Diese Ticket ist bereits an ein Konto gebunden. Kontaktiere deine Fahrschule um sicherzustellen, dass du den richtigen Code erhalten hast."),
                                                     qsTr("Ticket bereits aktiviert"))
        onFailed: failure => DialogExtension.handle(failure)
    }

    header: SimpleAppBar {
        title: qsTr("Ticket aktivieren")
        backAction: () => screen.close()
    }

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        Flickable {
            anchors.fill: parent
            contentHeight: Math.max(height, column.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column
                width: Math.min(450, parent.width - 32)
                height: parent.height - 48
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                spacing: 16

                SvgGenImage {
                    objectName: "ticket_confirm_logo"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    visible: SignInFrame.confirmationShowsProductLogo
                    path: "qrc:/qt/qml/Nuvra/Auth/assets/logo_circular_orange.svg"
                }
                Label {
                    objectName: "ticket_confirm_greeting"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Intl.tr("Hallo {firstname}!", { firstname: controller.shownFirstname })
                    font: Theme.text.headlineMedium.font
                }
                Label {
                    objectName: "ticket_confirm_sentence"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Intl.tr("Dieses Ticket ist gültig. Bitte bestätige nur noch, dass du {firstname} {surname} bist. Falls das nicht der Fall sein sollte, kontaktiere deine Fahrschule.",
                                  { firstname: controller.shownFirstname, surname: controller.shownSurname })
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("An dieses Ticket sind deine persönlichen Daten, Fahrtenbuch, Termine und Ausbildung gebunden. Bitte nicht weitergeben.")
                }
                Item { Layout.fillHeight: true }
                SimpleButton {
                    objectName: "ticket_confirm"
                    Layout.fillWidth: true
                    text: qsTr("Jetzt starten")
                    pressAction: controller.busy ? null : () => controller.submit()
                    BusyIndicator {
                        anchors.centerIn: parent
                        height: parent.height - 16
                        running: controller.busy
                        visible: running
                    }
                }
                Button {
                    objectName: "ticket_confirm_not_me"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("Das ist nicht mein Name")
                    onClicked: Dialogs.open(Dialogs.bannerDialog, {
                        title: qsTr("Das bist nicht du?"),
                        text: qsTr("Wenn das nicht dein Name ist, dann wende dich bitte an das Büro deiner Fahrschule, weil es sich dann um eine Verwechslung handelt. Das zu klären ist wichtig, weil an das Ticket persönliche Daten gebunden sind."),
                        image: "assets/banner/banner_4_stop_police.webp",
                        button: otherTicket,
                        secondaryButton: keepTicket
                    })
                }
            }
        }
    }

    BannerDialogButton {
        id: otherTicket
        text: qsTr("Anderes Ticket eingeben")
        action: () => {
            DialogHost.top.close()
            screen.close()
        }
    }
    BannerDialogButton {
        id: keepTicket
        text: qsTr("Mit diesem Ticket fortfahren")
    }
}
