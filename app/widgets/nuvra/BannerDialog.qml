import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A picture with a title, an optional text, up to two buttons and optional content below.
// Without button and content it offers "Weiter", which closes it.
ModalDialog {
    id: dialog

    property string title
    property string text
    // The picture's asset path, e.g. "assets/banner/Banner_14_accident.webp".
    property string image
    property BannerDialogButton button: null
    property BannerDialogButton secondaryButton: null
    default property alias content: extra.data

    readonly property bool hasContent: extra.children.length > 0
    readonly property BannerDialogButton primaryButton: button ? button : hasContent ? null : defaultButton

    readonly property BannerDialogButton defaultButton: BannerDialogButton { text: qsTr("Weiter") }

    function press(description) {
        if (description.action)
            description.action()
        else
            dialog.close()
    }

    padding: 0
    topPadding: 24
    implicitWidth: 316
    implicitHeight: Math.min(column.implicitHeight + topPadding, 2000)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Label {
                objectName: "bannerTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.title
                font: Theme.text.headlineSmall.font
                color: Theme.dark ? "white" : "black"
            }
            BannerImage {
                id: picture
                Layout.fillWidth: true
                // the picture's own proportions at the width it gets
                Layout.preferredHeight: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                path: dialog.image
            }
            Label {
                objectName: "bannerText"
                visible: dialog.text.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 40
                Layout.rightMargin: 40
                Layout.topMargin: 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.text
                font.family: Theme.text.bodyMedium.font.family
                font.pixelSize: 13
            }
            Item { implicitHeight: 8 }
            Item {
                id: extra
                visible: dialog.hasContent
                Layout.fillWidth: true
                implicitHeight: childrenRect.height
            }
            ColumnLayout {
                visible: dialog.primaryButton !== null || dialog.secondaryButton !== null
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.bottomMargin: 16
                spacing: 0

                Button {
                    id: primary
                    objectName: "bannerPrimaryButton"
                    visible: dialog.primaryButton !== null
                    Layout.alignment: Qt.AlignHCenter
                    highlighted: true
                    focus: true
                    text: dialog.primaryButton ? dialog.primaryButton.text : ""
                    font.family: Theme.text.labelLarge.font.family
                    font.weight: Font.Bold
                    enabled: dialog.primaryButton ? !dialog.primaryButton.disabled : false
                    onClicked: dialog.press(dialog.primaryButton)
                    onPressAndHold: if (dialog.primaryButton.longPressAction) dialog.primaryButton.longPressAction()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Button {
                    objectName: "bannerSecondaryButton"
                    visible: dialog.secondaryButton !== null
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: dialog.secondaryButton ? dialog.secondaryButton.text : ""
                    Material.foreground: Material.primary
                    enabled: dialog.secondaryButton ? !dialog.secondaryButton.disabled : false
                    onClicked: dialog.press(dialog.secondaryButton)
                    onPressAndHold: if (dialog.secondaryButton.longPressAction) dialog.secondaryButton.longPressAction()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Item { visible: dialog.secondaryButton === null; implicitHeight: 16 }
            }
        }
    }
}
