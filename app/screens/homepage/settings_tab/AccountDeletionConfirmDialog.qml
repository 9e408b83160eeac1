import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The typed confirmation of the account deletion: "Bestätigen" and Enter only while the field,
// in upper case, equals the word.
ModalDialog {
    id: dialog
    objectName: "accountDeletionConfirmDialog"

    // The profile page's; the dialog may outlive the page while it closes.
    required property ProfileController controller
    property var confirmAction: null
    readonly property bool matches: controller ? controller.matches(field.text) : false

    function confirm() {
        if (!dialog.matches)
            return
        dialog.close()
        if (dialog.confirmAction)
            dialog.confirmAction()
    }

    implicitWidth: 360
    onOpened: field.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: qsTr("Konto löschen")
            font: Theme.text.headlineSmall.font
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: Intl.tr("Bitte geben Sie {confirmation} ein, um die Kontolöschung zu bestätigen.",
                          { confirmation: dialog.controller?.confirmationWord ?? "" })
            wrapMode: Text.Wrap
        }
        TextField {
            id: field
            objectName: "deletionConfirmField"
            Layout.fillWidth: true
            onAccepted: dialog.confirm()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "deletionCancel"
                flat: true
                text: qsTr("Abbrechen")
                onClicked: dialog.close()
            }
            Button {
                objectName: "deletionConfirm"
                flat: true
                enabled: dialog.matches
                text: qsTr("Bestätigen")
                onClicked: dialog.confirm()
            }
        }
    }
}
