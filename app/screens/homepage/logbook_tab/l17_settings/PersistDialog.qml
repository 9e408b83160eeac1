import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17Settings

// The car dialog ("Kennzeichen*", "Anzeigename") or the companion dialog ("Vorname",
// "Nachname"): the fields as the record had them when it opened, the messages beneath them
// when saving, covered while the save runs.
ModalDialog {
    id: dialog

    property bool car: true
    property string recordId
    // Called with the saved record's id before the dialog closes.
    property var onPersisted: null
    readonly property alias controller: controller

    objectName: car ? "carPersistDialog" : "companionPersistDialog"
    implicitWidth: 400

    PersistDialogController {
        id: controller
        onPersisted: recordId => {
            if (dialog.onPersisted)
                dialog.onPersisted(recordId)
        }
        onCloseRequested: dialog.close()
        onFailed: failure => DialogExtension.handle(failure)
    }

    Component.onCompleted: {
        if (car)
            controller.openCar(recordId)
        else
            controller.openCompanion(recordId)
        firstField.text = controller.first
        secondField.text = controller.second
    }
    onOpened: firstField.forceActiveFocus()

    component Field: ColumnLayout {
        id: field
        property alias label: caption.text
        property alias hint: input.placeholderText
        property alias text: input.text
        property alias input: input
        property string error
        Layout.fillWidth: true
        spacing: 4
        Label { id: caption; font: Theme.text.labelLarge.font }
        TextField {
            id: input
            Layout.fillWidth: true
            selectByMouse: true
        }
        Label {
            objectName: "fieldError"
            Layout.fillWidth: true
            visible: field.error.length > 0
            text: field.error
            color: Theme.colors.error
            wrapMode: Text.Wrap
        }
    }

    contentItem: Loadable {
        loading: controller.saving
        implicitWidth: form.implicitWidth
        implicitHeight: form.implicitHeight

        ColumnLayout {
            id: form
            width: parent.width
            spacing: 16
            Label {
                objectName: "persistDialogTitle"
                Layout.fillWidth: true
                text: dialog.car ? (controller.editing ? qsTr("Auto bearbeiten") : qsTr("Auto hinzufügen"))
                                 : (controller.editing ? qsTr("Begleiter bearbeiten") : qsTr("Begleiter hinzufügen"))
                font: Theme.dialogTitle.font
                color: Theme.dialogTitle.color
                wrapMode: Text.Wrap
            }
            Field {
                id: firstField
                objectName: dialog.car ? "plateField" : "firstnameField"
                label: dialog.car ? qsTr("Kennzeichen*") : qsTr("Vorname")
                hint: dialog.car ? "W-123AB" : ""
                error: controller.firstError
                input.inputMethodHints: dialog.car ? Qt.ImhUppercaseOnly : Qt.ImhNone
                input.onTextEdited: {
                    if (dialog.car) {
                        // Upper-cased character by character: the cursor stays where it was.
                        const cursor = input.cursorPosition
                        const upper = controller.upperCased(input.text)
                        if (upper !== input.text) {
                            input.text = upper
                            input.cursorPosition = cursor
                        }
                    }
                    controller.first = input.text
                }
                input.onAccepted: {
                    if (dialog.car)
                        controller.save()
                    else
                        secondField.input.forceActiveFocus()
                }
                input.KeyNavigation.tab: secondField.input
            }
            Field {
                id: secondField
                objectName: dialog.car ? "nameField" : "surnameField"
                label: dialog.car ? qsTr("Anzeigename") : qsTr("Nachname")
                hint: dialog.car ? "VW Golf" : ""
                error: controller.secondError
                input.onTextEdited: controller.second = input.text
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "persistCancel"
                    flat: true
                    text: qsTr("Abbrechen")
                    onClicked: dialog.close()
                }
                Button {
                    objectName: "persistConfirm"
                    flat: true
                    Material.foreground: Material.primary
                    text: qsTr("Bestätigen")
                    onClicked: controller.save()
                }
            }
        }
    }
}
