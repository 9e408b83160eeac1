import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Nuvra.Theme

// SaveFileDialogHost's save-as dialog: the place to save, a name or a whole path typed or a
// folder chosen, answered through the host's bridge; an empty answer when cancelled. A place
// that cannot take the file (a folder that does not exist) is said here, and the dialog stays.
ModalDialog {
    id: dialog

    required property var bridge
    property string mimeType
    property bool answered: false

    function ask(suggestedName: string, type: string) {
        mimeType = type
        answered = false
        problem.text = ""
        place.text = bridge.placeFor(suggestedName, type)
        open()
        place.forceActiveFocus()
        // The name is selected, ready to be typed over; the folder stays.
        const name = place.text.lastIndexOf("/") + 1
        const dot = place.text.lastIndexOf(".")
        place.select(name, dot > name ? dot : place.text.length)
    }

    function save() {
        const chosen = bridge.placeFor(place.text, mimeType)
        const reason = bridge.problemWith(chosen)
        if (reason.length > 0) {
            place.text = chosen
            problem.text = reason
            return
        }
        answered = true
        close()
        bridge.answer(chosen)
    }

    objectName: "saveFileDialog"
    implicitWidth: 560
    onFinished: if (!answered) bridge.answer("")

    FolderDialog {
        id: folders
        objectName: "saveFolderDialog"
        onAccepted: {
            place.text = dialog.bridge.placeInFolder(selectedFolder, place.text, dialog.mimeType)
            problem.text = ""
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: qsTr("Speichern unter")
            font: Theme.dialogTitle.font
            color: Theme.dialogTitle.color
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: place
                objectName: "saveAsPlace"
                Layout.fillWidth: true
                selectByMouse: true
                onTextEdited: problem.text = ""
                onAccepted: dialog.save()
            }
            Button {
                objectName: "saveAsFolder"
                text: qsTr("Ordner wählen")
                onClicked: {
                    folders.currentFolder = dialog.bridge.folderOf(place.text)
                    folders.open()
                }
            }
        }
        Label {
            id: problem
            objectName: "saveAsProblem"
            Layout.fillWidth: true
            visible: text.length > 0
            wrapMode: Text.Wrap
            color: Theme.colors.error
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "saveAsCancel"
                flat: true
                text: qsTr("Abbrechen")
                onClicked: dialog.close()
            }
            Button {
                objectName: "saveAsSave"
                highlighted: true
                text: qsTr("Speichern")
                onClicked: dialog.save()
            }
        }
    }
}
