import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// The older way in: e-mail and password or Google. It points to the ticket code instead.
Page {
    id: screen
    objectName: "loginScreen"

    // Set by the route: only the first build lets the rows fade in.
    property bool animateEntrance: false
    readonly property real columnWidth: Math.min(450, width)

    LoginController {
        id: controller
        onMessageShown: (title, message) => LocalizedMessageDialog.dialog({ title: title, message: message })
        onFailed: failure => DialogExtension.handle(failure)
    }

    function toTicketSignIn() {
        AppNavigator.replaceRouteNamed("NavigationRoute.introLicenseSignIn")
    }

    // The typed texts outlive the rows' rebuild after the entrance.
    property string email
    property string password

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        Loadable {
            anchors.fill: parent
            loading: controller.loading

            AuthBackground {
                anchors.fill: parent
                contentMaxWidth: 450
                animate: screen.animateEntrance
                endAction: () => screen.animateEntrance = false
                parts: [
                    Component {
                        Label {
                            width: screen.columnWidth
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: "white"
                            text: qsTr("Das Anmelden mit Mail/Google/Apple ist veraltet und wird in Zukunft entfernt. Stattdessen kannst du dich direkt mit deinem Ticket Code anmelden. Deine Daten bleiben alle erhalten.")
                        }
                    },
                    Component {
                        Label {
                            width: screen.columnWidth
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: "white"
                            text: qsTr("Falls du deinen Code verloren hast, kannst du dir von deiner Fahrschule diesen erneut ausdrucken lassen.")
                        }
                    },
                    Component {
                        SimpleTextField {
                            id: emailField
                            objectName: "login_email"
                            implicitWidth: screen.columnWidth
                            placeholderText: qsTr("E-Mail")
                            prefixIconPath: "M3 5h18v14H3zm2 2v.5l7 4.5 7-4.5V7zm0 2.9V17h14V9.9l-7 4.5z"
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            text: screen.email
                            onTextChanged: screen.email = text
                            // Enter goes on to the password field.
                            onAccepted: nextItemInFocusChain().forceActiveFocus()
                        }
                    },
                    Component {
                        SimpleTextField {
                            objectName: "login_password"
                            implicitWidth: screen.columnWidth
                            placeholderText: qsTr("Passwort")
                            prefixIconPath: "M6 10V8a6 6 0 0 1 12 0v2h1v11H5V10zm2 0h8V8a4 4 0 0 0-8 0zm4 4a2 2 0 0 0-1 3.7V19h2v-1.3A2 2 0 0 0 12 14z"
                            obscureText: true
                            text: screen.password
                            onTextChanged: screen.password = text
                        }
                    },
                    Component {
                        SimpleButton {
                            objectName: "login_submit"
                            implicitWidth: screen.columnWidth
                            text: qsTr("Login")
                            pressAction: () => controller.signInWithMail(screen.email, screen.password)
                        }
                    },
                    Component {
                        RowLayout {
                            implicitWidth: screen.columnWidth
                            Item { Layout.fillWidth: true }
                            Label { text: qsTr("Du hast noch kein Konto?"); color: "white" }
                            Button {
                                objectName: "login_ticket"
                                flat: true
                                font.bold: true
                                text: qsTr("Ticketcode eingeben")
                                onClicked: screen.toTicketSignIn()
                            }
                            Item { Layout.fillWidth: true }
                        }
                    },
                    Component {
                        Item {
                            implicitWidth: screen.columnWidth
                            implicitHeight: forgotten.implicitHeight
                            Button {
                                id: forgotten
                                objectName: "login_forgotten"
                                anchors.horizontalCenter: parent.horizontalCenter
                                flat: true
                                font.bold: true
                                text: qsTr("Zugangsdaten vergessen")
                                onClicked: Dialogs.infoDialog(qsTr("Kommt vor, ist kein Problem! Schau einfach bei deiner Fahrschule vorbei und die drucken dir deinen Zugang erneut aus."),
                                                              { title: qsTr("Zugangsdaten vergessen"), confirm: () => screen.toTicketSignIn() })
                            }
                        }
                    },
                    Component {
                        RowLayout {
                            implicitWidth: screen.columnWidth
                            spacing: 12
                            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "white"; opacity: 0.6 }
                            Label { text: qsTr("ODER"); color: "white" }
                            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: "white"; opacity: 0.6 }
                        }
                    },
                    Component {
                        RowLayout {
                            implicitWidth: screen.columnWidth
                            spacing: 16
                            Item { Layout.fillWidth: true }
                            SimpleIconButton {
                                objectName: "login_apple"
                                iconPath: "M16.4 12.6c0-2.3 1.9-3.4 2-3.5-1.1-1.6-2.8-1.8-3.4-1.8-1.4-.1-2.8.9-3.5.9s-1.8-.8-3-.8C7 7.4 5.6 8.3 4.8 9.700c-1.6 2.8-.4 6.9 1.1 9.1.8 1.1 1.7 2.3 2.9 2.3 1.1 0 1.6-.7 3-.7s1.8.7 3 .7c1.2 0 2-1.1 2.7-2.2.9-1.3 1.2-2.5 1.2-2.6 0 0-2.3-.9-2.3-3.700zM14.2 5.800c.6-.8 1.1-1.8.9-2.8-.9 0-2 .6-2.6 1.4-.6.6-1.1 1.7-1 2.7 1 .1 2.1-.5 2.7-1.300z"
                                pressAction: () => Dialogs.infoDialog(qsTr("Die Anmeldung von Apple direkt wird aktuell auf dieser Plattform nicht unterstützt. Damit du dich trotzdem einloggen kannst, musst du für dein Ticket dein Passwort zurücksetzen. Danach kannst du dich mit Apple und E-Mail anmelden. Also, du gehst auf 'Zugangsdaten vergessen', gibst deinen Ticketcode ein und kannst dich nach dem Zurücksetzen vom Passwort hier anmelden."), {})
                            }
                            SimpleIconButton {
                                objectName: "login_google"
                                iconPath: "M21.4 10.2H12v3.9h5.4c-.5 2.4-2.6 3.8-5.4 3.800a6 6 0 1 1 3.9-10.500l2.9-2.900A10 10 0 1 0 12 22c5.5 0 9.6-3.9 9.6-9.7 0-.7-.1-1.4-.2-2.100z"
                                pressAction: () => controller.signInWithGoogle()
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }
                ]
            }
        }
    }
}
