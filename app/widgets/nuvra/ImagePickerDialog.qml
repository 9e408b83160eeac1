import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Nuvra.WidgetSupport

// "Bild auswählen": a photo from the camera or a picture file, cropped to a square; the callback
// gets the cropped JPEG's path. Cancelled or failed steps leave the dialog open.
ModalDialog {
    id: dialog

    property var callback: null

    objectName: "imagePickerDialog"
    implicitWidth: 360

    function cropPicked() {
        crop.open()
    }

    ImagePickerController {
        id: picker
        onPhotoTaken: dialog.cropPicked()
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            text: qsTr("Bild auswählen")
            font.pixelSize: 24
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "takePhotoButton"
                flat: true
                text: qsTr("Foto aufnehmen")
                onClicked: picker.takePhoto()
            }
            Button {
                objectName: "chooseFileButton"
                flat: true
                text: qsTr("Bild auswählen")
                onClicked: files.open()
            }
            Button {
                objectName: "cancelPickerButton"
                flat: true
                text: qsTr("Abbrechen")
                onClicked: dialog.close()
            }
        }
    }

    FileDialog {
        id: files
        nameFilters: ["*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff"]
        onAccepted: if (picker.pick(selectedFile)) dialog.cropPicked()
    }

    SquareCropDialog {
        id: crop
        source: picker.picked
        pictureSize: picker.pickedSize
        maxOffset: zoom => picker.maxOffset(zoom)
        onConfirmed: (zoom, offset) => {
            const path = picker.confirmCrop(zoom, offset)
            if (path.length === 0)
                return
            const done = dialog.callback
            dialog.close()
            if (done)
                done(path)
        }
    }
}
