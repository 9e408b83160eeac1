import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A choice between large tonal buttons, stacked as one group, with an optional cancel button.
ModalDialog {
    id: dialog

    property string title
    property string message
    property string icon
    // [{ text, action }]
    property var options: []
    property bool showCancel: true
    property var onCancelAction: null

    // The corners of button index of count: the group is rounded (12) only at its outer ends.
    function radii(index: int): var {
        const last = index === options.length - 1
        return { top: index === 0 ? 12 : 4, bottom: last && !showCancel ? 12 : 4 }
    }

    function choose(action) {
        dialog.close()
        if (action)
            action()
    }

    implicitWidth: 360
    contentItem: ColumnLayout {
        spacing: 4
        PathIcon {
            visible: dialog.icon.length > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 12
            path: dialog.icon
            size: 32
            color: Theme.primaryForeground
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.title
            font: Theme.dialogTitle.font
            color: Theme.dialogTitle.color
        }
        Label {
            visible: dialog.message.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 12
            wrapMode: Text.Wrap
            text: dialog.message
        }
        Item { implicitHeight: 4 }
        Repeater {
            model: dialog.options
            TonalButton {
                required property var modelData
                required property int index
                objectName: "nativeOption" + index
                Layout.fillWidth: true
                focus: index === 0
                text: modelData.text
                topRadius: dialog.radii(index).top
                bottomRadius: dialog.radii(index).bottom
                onClicked: dialog.choose(modelData.action)
            }
        }
        TonalButton {
            objectName: "nativeCancel"
            visible: dialog.showCancel
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: qsTr("Abbrechen")
            topRadius: 4
            bottomRadius: 12
            onClicked: dialog.choose(dialog.onCancelAction)
        }
    }
}
