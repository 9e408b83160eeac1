import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// The ticket sign-in: the ticket card with the code field, which grows into the confirmation
// page on "Weiter"; beside it on wide windows the QR handoff card.
Page {
    id: screen
    objectName: "licenseSignInScreen"

    // Until the frame's entrance has run once.
    property bool animateEntrance: true
    readonly property bool wider: Edition.isALittleWiderScreen(width)
    readonly property real columnWidth: Math.min(wider ? 670 : 450, width)

    LicenseSignInController {
        id: controller
        onCodeTooShort: screen.showCodeError(qsTr("Bitte gib einen gültigen Code ein."), qsTr("Code ist zu kurz"))
        onTicketNotFound: screen.showCodeError(qsTr("Dieses Ticket existiert nicht. Überprüfe ob du deinen Code richtig eingegeben hast."),
                                               qsTr("Ticket nicht gefunden"))
        onFailed: failure => DialogExtension.handle(failure)
        onConfirmationRequested: if (screen.ticketHeroItem) screen.ticketHeroItem.open()
    }

    // The code field, once built; it takes the keys again after a dialog about the code.
    property Item codeField: null

    function showCodeError(text: string, title: string) {
        Dialogs.showBannerDialog("assets/banner/Banner_14_accident.webp", text, title)
        Dialogs.untilFinished(DialogHost.top).then(() => { if (screen.codeField) screen.codeField.forceActiveFocus() })
    }

    // The learner's system language, once the first frame is on screen.
    Connections {
        target: screen.Window.window
        enabled: target !== null
        function onFrameSwapped() { controller.applyPreferredLanguage() }
    }

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        AuthBackground {
            anchors.fill: parent
            contentMaxWidth: screen.wider ? 670 : 450
            animate: screen.animateEntrance
            endAction: () => screen.animateEntrance = false
            parts: [
                Component {
                    SimpleCard {
                        implicitWidth: screen.columnWidth
                        visible: controller.publicLearning
                        height: visible ? implicitHeight : 0
                        innerPadding: 16
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            PathIcon { path: Icons.errorOutline; size: 24; color: Theme.colors.error }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Label { text: qsTr("Das ist ein öffentlicher PC"); font: Theme.text.titleMedium.font }
                                Label {
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: Intl.tr("Deine Anmeldedaten werden nicht gespeichert und du wirst nach {minutes} Minuten Inaktivität ausgeloggt.", { minutes: "15" })
                                }
                            }
                        }
                    }
                },
                Component {
                    RowLayout {
                        implicitWidth: screen.columnWidth
                        spacing: 16

                        AnimatedHeroContainer {
                            id: ticketHero
                            objectName: "ticketCard"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 5
                            Layout.preferredHeight: width / 1.75
                            tappable: false
                            // The root view's page, not one built here: "Jetzt starten" removes this
                            // screen while the page still shrinks away, and a page built from this
                            // screen's component would lose its bindings with the screen.
                            pageName: "LicenseConfirmScreen"
                            pageProperties: ({ firstname: controller.firstname, surname: controller.surname,
                                               ticket: controller.ticket })
                            closedChild: ColumnLayout {
                                spacing: 12
                                Item { Layout.preferredHeight: 8 }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: qsTr("Ticketcode")
                                    font: Theme.text.headlineSmall.font
                                }
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: qsTr("Scanne den Code von deiner\nFahrschule und beginne zu lernen 💪")
                                    font: Theme.text.bodySmall.font
                                }
                                LicenseCodeInput {
                                    Layout.fillWidth: true
                                    Layout.margins: 16
                                    Component.onCompleted: screen.codeField = field
                                    value: controller.code
                                    onEdited: text => controller.code = text
                                    // Submitted one turn after the field took the scanned code.
                                    onScanned: Qt.callLater(controller.next)
                                    onSubmitted: controller.next()
                                }
                            }
                            Component.onCompleted: screen.ticketHeroItem = ticketHero
                        }

                        // Built only while shown: the card's channel could otherwise sign the
                        // desktop in from a code nobody sees.
                        Loader {
                            active: screen.wider
                            visible: active
                            Layout.fillWidth: true
                            Layout.preferredWidth: 3
                            Layout.fillHeight: true
                            sourceComponent: QrHandoffCard {}
                        }
                    }
                },
                Component {
                    SimpleButton {
                        objectName: "ticket_sign_in_next"
                        implicitWidth: screen.columnWidth
                        // The page stands on the primary colour: the button is the surface.
                        color: Theme.colors.surface
                        labelColor: Theme.primaryForeground
                        text: qsTr("Weiter")
                        pressAction: controller.busy ? null : () => controller.next()
                        BusyIndicator {
                            anchors.centerIn: parent
                            height: parent.height - 16
                            running: controller.busy
                            visible: running
                        }
                    }
                },
                Component {
                    ColumnLayout {
                        implicitWidth: screen.columnWidth
                        spacing: 0
                        // Text buttons on the primary colour.
                        Material.foreground: Theme.colors.onPrimary
                        Button {
                            objectName: "ticket_sign_in_where"
                            Layout.alignment: Qt.AlignHCenter
                            flat: true
                            text: qsTr("Woher bekomme ich ein Ticket?")
                            onClicked: Dialogs.open(Dialogs.bannerDialog, {
                                title: qsTr("Woher bekomme ich ein Ticket?"),
                                text: qsTr("Eine Anmeldung ist ausschließlich mit einem gültigen Ticketcode möglich, den du direkt von deiner Fahrschule erhältst. Solltest du noch keinen Code besitzen, wende dich bitte an deine Fahrschule, um ein Ticket zu erhalten."),
                                image: "assets/banner/banner_3_nuvra_license.webp",
                                button: understood
                            })
                        }
                        Button {
                            objectName: "ticket_sign_in_legacy"
                            Layout.alignment: Qt.AlignHCenter
                            visible: SignInFrame.mainEdition
                            flat: true
                            text: qsTr("Mit Zugangsdaten anmelden (veraltet)")
                            onClicked: AppNavigator.replaceRouteNamed("NavigationRoute.introLogin")
                        }
                        Button {
                            objectName: "ticket_sign_in_help"
                            Layout.alignment: Qt.AlignHCenter
                            flat: true
                            text: qsTr("Ich benötige Hilfe")
                            onClicked: AppNavigator.push("HelpScreen", { viewType: "signedOut" })
                        }
                    }
                }
            ]
        }
    }

    // The ticket card, once built; "Weiter" opens it.
    property Item ticketHeroItem: null

    BannerDialogButton {
        id: understood
        text: qsTr("Verstanden")
    }
}
