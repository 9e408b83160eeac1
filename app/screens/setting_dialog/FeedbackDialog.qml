import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog

// A rating dialog: five stars, an optional note, "Abbrechen" and "Absenden". Its result goes
// to the sender; the dialog has closed by then.
ModalDialog {
    id: dialog
    objectName: "feedbackDialog"

    property string title
    // FeedbackKind: 0 school, 1 driving lesson, 2 course lesson, 3 the application.
    property int kind: 3
    readonly property alias controller: controller

    function submitFeedback() {
        note.focus = false
        const typed = note.text
        dialog.close()
        controller.submit(typed)
    }

    implicitWidth: 440

    FeedbackController {
        id: controller
        kind: dialog.kind
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Label {
            objectName: "feedbackDialogTitle"
            Layout.fillWidth: true
            text: dialog.title
            wrapMode: Text.Wrap
            font: Theme.dialogTitle.font
            color: Theme.dialogTitle.color
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: body.implicitHeight
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: body
                width: parent.width
                spacing: 12
                StarRating {
                    objectName: "feedbackStars"
                    Layout.alignment: Qt.AlignHCenter
                    size: 36
                    rating: controller.rating
                    action: value => controller.rating = value
                }
                TextArea {
                    id: note
                    objectName: "feedbackNote"
                    Layout.fillWidth: true
                    Layout.maximumHeight: 3 * font.pixelSize * 1.5 + topPadding + bottomPadding
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Was können wir verbessern? Hast du ein Anliegen?")
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Dein Feedback wird von uns intern gelesen und niemals veröffentlicht")
                    font: Theme.text.bodySmall.font
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "feedbackCancel"
                flat: true
                text: qsTr("Abbrechen")
                Material.foreground: Theme.primaryForeground
                onClicked: dialog.close()
            }
            Button {
                objectName: "feedbackSubmit"
                flat: true
                text: qsTr("Absenden")
                Material.foreground: Theme.primaryForeground
                onClicked: dialog.submitFeedback()
            }
        }
    }
}
