import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Exam
import Nuvra.Theme
import Nuvra.Widgets

// The exam-computer settings: the computer's server settings, shown only, and the actions.
Page {
    id: screen
    objectName: "examSettingsScreen"

    ExamSettingsController { id: controller }

    header: SimpleAppBar { title: qsTr("Einstellungen") }

    component ShownSwitch: RowLayout {
        property alias text: label.text
        property bool checked
        Layout.fillWidth: true
        Label { id: label; Layout.fillWidth: true; wrapMode: Text.Wrap }
        // Shows the server's setting; it cannot be changed here.
        Switch { checked: parent.checked; enabled: false }
    }

    component ActionEntry: ItemDelegate {
        id: entry
        property string title
        property string subtitle
        property string iconPath
        property color tint: Theme.colors.onSurface
        Layout.fillWidth: true
        contentItem: RowLayout {
            spacing: 16
            PathIcon { path: entry.iconPath; size: 24; color: entry.tint }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label { text: entry.title; color: entry.tint; font: Theme.text.titleMedium.font }
                Label { Layout.fillWidth: true; text: entry.subtitle; color: entry.tint; wrapMode: Text.Wrap; font: Theme.text.bodySmall.font }
            }
        }
    }

    readonly property string deactivateMessage: qsTr("Du kannst optional auch diesen Prüfungscomputer deaktivieren, wenn du diesen Computer regulär zum Lernen verwenden möchtest.")

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            x: (parent.width - width) / 2
            width: Math.min(700, screen.width - 32)
            spacing: 16

            Item { Layout.preferredHeight: 8 }

            SimpleCard {
                Layout.fillWidth: true
                title: qsTr("Prüfungscomputer")
                innerPadding: 16
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    PathIcon {
                        path: "M4 4h16a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2h-6v2h3v2H7v-2h3v-2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2zm0 2v10h16V6z"
                        size: 24
                        color: Theme.colors.onSurface
                    }
                    Label { objectName: "examSettingsName"; text: controller.computerName; font: Theme.text.titleMedium.font }
                }
                ShownSwitch { text: qsTr("Passwortabfrage bei Prüfungsabbruch"); checked: controller.passwordPromptOnExamCancel }
                ShownSwitch { text: qsTr("Passwortabfrage bei manueller Prüfung"); checked: controller.passwordPromptOnManualExam }
                ShownSwitch { text: qsTr("Geburtstagsabfrage bei geplanter Prüfung"); checked: controller.birthdayPromptOnStart }
            }

            SimpleCard {
                Layout.fillWidth: true
                title: qsTr("Aktionen")
                innerPadding: 8
                ActionEntry {
                    objectName: "examSettingsSignOff"
                    title: qsTr("Abmelden")
                    subtitle: qsTr("Ändere den Zugangscode für die Prüfung")
                    iconPath: "M7 10a5 5 0 1 1 4.9 6H11v2H9v2H5v-4.2l2.2-2.2A5 5 0 0 1 7 10zm5-3a3 3 0 1 0 0 6 3 3 0 1 0 0-6z"
                    onClicked: Dialogs.showNativeDialog([{ text: qsTr("Abmelden"), action: () => controller.signOffStation() }],
                                                        qsTr("Abmelden"),
                                                        { message: qsTr("Nachdem du dich abgemeldet hast, musst du den Verknüpfungscode aus dem Dashboard erneut eingeben") })
                }
                ActionEntry {
                    objectName: "examSettingsDeactivate"
                    title: qsTr("Prüfungsmodus deaktivieren")
                    subtitle: qsTr("Kehre zum normalen Modus zurück")
                    iconPath: "M6.4 5l5.6 5.6L17.6 5 19 6.4 13.4 12l5.6 5.6-1.4 1.4-5.6-5.6L6.4 19 5 17.6l5.6-5.6L5 6.4z"
                    onClicked: Dialogs.showNativeDialog([{ text: qsTr("Deaktivieren"), action: () => controller.deactivate() }],
                                                        qsTr("Prüfungsmodus deaktivieren"), { message: screen.deactivateMessage })
                }
                ActionEntry {
                    objectName: "examSettingsExit"
                    title: qsTr("App verlassen")
                    subtitle: qsTr("Beende die Anwendung")
                    tint: Theme.colors.error
                    iconPath: "M4 3h9v2H6v14h7v2H4zM16 7l5 5-5 5-1.4-1.4 2.6-2.6H9v-2h8.2l-2.6-2.6z"
                    onClicked: Dialogs.showNativeDialog([{ text: qsTr("App schließen"), action: () => controller.exitApp() }],
                                                        qsTr("App schließen"), { message: screen.deactivateMessage })
                }
            }
        }
    }
}
