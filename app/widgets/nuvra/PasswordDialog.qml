import QtQuick
import Nuvra.Theme
import Nuvra.WidgetSupport
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The station's password prompt: "Weiter" or Enter checks the text; a right one closes the
// dialog and then runs onSuccess once. The error shows only after a submit.
ModalDialog {
    id: dialog

    property var onSuccess: null
    property bool succeeded: false

    implicitWidth: 380
    // A wrong entry must not end the prompt by a stray tap beside it.
    closePolicy: Popup.CloseOnEscape

    onOpened: field.forceActiveFocus()
    onClosed: {
        if (succeeded && onSuccess)
            onSuccess()
    }

    PasswordCheck {
        id: check
        onPassed: {
            dialog.succeeded = true
            dialog.close()
        }
    }

    function submitPasswordText() {
        check.submit(field.text)
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: qsTr("Passwort")
            font: Theme.dialogTitle.font
            color: Theme.dialogTitle.color
        }
        SimpleTextField {
            id: field
            objectName: "passwordField"
            Layout.fillWidth: true
            Layout.minimumWidth: 300
            placeholderText: qsTr("Passwort")
            obscureText: !eye.checked
            rightPadding: 44
            enabled: !check.busy
            onSubmitted: dialog.submitPasswordText()

            ToolButton {
                id: eye
                objectName: "passwordVisibility"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checkable: true
                focusPolicy: Qt.NoFocus
                contentItem: PathIcon {
                    size: 20
                    color: Theme.colors.onSurfaceVariant
                    // Open eye while the text shows, crossed-out eye while it is hidden.
                    path: eye.checked
                          ? "M12 5C6.5 5 2.7 9.1 1.5 12c1.2 2.9 5 7 10.5 7s9.3-4.1 10.5-7C21.3 9.1 17.5 5 12 5zm0 2.5a4.5 4.5 0 1 1 0 9 4.5 4.5 0 1 1 0-9zm0 2a2.5 2.5 0 1 0 0 5 2.5 2.5 0 1 0 0-5z"
                          : "M3.3 2.3l18.4 18.4-1.4 1.4-3.4-3.4A11 11 0 0 1 12 19c-5.5 0-9.3-4.1-10.5-7a13 13 0 0 1 4.2-5.2L1.9 3.7zM7.1 8.2A10.8 10.8 0 0 0 3.7 12c1.3 2.4 4.4 5 8.3 5 1.2 0 2.3-.2 3.3-.6l-1.7-1.7a3.5 3.5 0 0 1-4.3-4.3zM12 5c5.5 0 9.3 4.1 10.5 7a12.7 12.7 0 0 1-3 4.3l-1.4-1.4a10.6 10.6 0 0 0 2.2-2.9C19 9.6 15.9 7 12 7c-.7 0-1.3.1-1.9.2L8.4 5.5A11 11 0 0 1 12 5z"
                }
            }
        }
        Label {
            objectName: "passwordMissing"
            Layout.fillWidth: true
            visible: check.verifierMissing
            wrapMode: Text.Wrap
            text: qsTr("Das Passwort dieses Prüfungscomputers ist hier nicht gespeichert, daher wird jede Eingabe abgelehnt. Starte die App neu, sobald der Computer mit dem Internet verbunden ist.")
            color: Theme.colors.error
            font: Theme.text.bodySmall.font
        }
        Label {
            objectName: "passwordError"
            Layout.fillWidth: true
            visible: check.wrong && !check.verifierMissing
            text: qsTr("Falsches Passwort")
            color: Theme.colors.error
            font: Theme.text.bodySmall.font
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "passwordCancel"
                flat: true
                text: qsTr("Abbrechen")
                Material.foreground: Theme.primaryForeground
                onClicked: dialog.close()
            }
            FilledButton {
                objectName: "passwordSubmit"
                enabled: !check.busy
                text: qsTr("Weiter")
                onClicked: dialog.submitPasswordText()
            }
        }
    }
}
