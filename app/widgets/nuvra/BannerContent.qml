import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// What a banner dialog shows, for a dialog or laid out in place: the title, the picture, an
// optional text, optional content below and up to two buttons. A press hands the button's
// description out through pressed().
ColumnLayout {
    id: banner

    property string title
    property string text
    // The picture's asset path, e.g. "assets/banner/Banner_14_accident.webp".
    property string image
    property BannerDialogButton primaryButton: null
    property BannerDialogButton secondaryButton: null
    default property alias content: extra.data
    readonly property bool hasContent: extra.children.length > 0

    signal pressed(BannerDialogButton description)

    spacing: 0

    Label {
        objectName: "bannerTitle"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: banner.title
        font: Theme.text.headlineSmall.font
        color: Theme.dark ? "white" : "black"
    }
    BannerImage {
        Layout.fillWidth: true
        // the picture's own proportions at the width it gets
        Layout.preferredHeight: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        path: banner.image
    }
    Label {
        objectName: "bannerText"
        visible: banner.text.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 40
        Layout.rightMargin: 40
        Layout.topMargin: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: banner.text
        font.family: Theme.text.bodyMedium.font.family
        font.pixelSize: 13
    }
    Item { implicitHeight: 8 }
    Item {
        id: extra
        visible: banner.hasContent
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    ColumnLayout {
        visible: banner.primaryButton !== null || banner.secondaryButton !== null
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        Layout.bottomMargin: 16
        spacing: 0

        FilledButton {
            objectName: "bannerPrimaryButton"
            visible: banner.primaryButton !== null
            Layout.alignment: Qt.AlignHCenter
            focus: true
            text: banner.primaryButton ? banner.primaryButton.text : ""
            font.family: Theme.text.labelLarge.font.family
            font.weight: Font.Bold
            enabled: banner.primaryButton ? !banner.primaryButton.disabled : false
            onClicked: banner.pressed(banner.primaryButton)
            onPressAndHold: if (banner.primaryButton.longPressAction) banner.primaryButton.longPressAction()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Button {
            objectName: "bannerSecondaryButton"
            visible: banner.secondaryButton !== null
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: banner.secondaryButton ? banner.secondaryButton.text : ""
            Material.foreground: Theme.primaryForeground
            enabled: banner.secondaryButton ? !banner.secondaryButton.disabled : false
            onClicked: banner.pressed(banner.secondaryButton)
            onPressAndHold: if (banner.secondaryButton.longPressAction) banner.secondaryButton.longPressAction()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Item { visible: banner.secondaryButton === null; implicitHeight: 16 }
    }
}
