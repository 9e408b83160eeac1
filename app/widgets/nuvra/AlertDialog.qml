import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A plain alert: a title, a text and a row of text buttons, each closing the dialog before it
// runs its action.
ModalDialog {
    id: dialog

    property string title
    property string text
    // [{ text, action }], in order; the last one takes the focus.
    property var buttons: []

    implicitWidth: 400
    contentItem: ColumnLayout {
        spacing: 16
        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: dialog.title
            wrapMode: Text.Wrap
            font: Theme.dialogTitle.font
            color: Theme.dialogTitle.color
        }
        Label {
            objectName: "alertText"
            Layout.fillWidth: true
            text: dialog.text
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Repeater {
                model: dialog.buttons
                Button {
                    required property var modelData
                    required property int index
                    objectName: "alertButton" + index
                    flat: true
                    text: modelData.text
                    focus: index === dialog.buttons.length - 1
                    Material.foreground: Theme.primaryForeground
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: {
                        dialog.close()
                        if (modelData.action)
                            modelData.action()
                    }
                }
            }
        }
    }
}
