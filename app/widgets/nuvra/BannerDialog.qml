import QtQuick
import QtQuick.Controls

// A banner (BannerContent) as a dialog. Without button and content it offers "Weiter", which
// closes it.
ModalDialog {
    id: dialog

    property string title
    property string text
    // The picture's asset path, e.g. "assets/banner/Banner_14_accident.webp".
    property string image
    property BannerDialogButton button: null
    property BannerDialogButton secondaryButton: null
    default property alias content: banner.content

    readonly property bool hasContent: banner.hasContent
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
    implicitHeight: Math.min(banner.implicitHeight + topPadding, 2000)

    Flickable {
        anchors.fill: parent
        contentHeight: banner.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        BannerContent {
            id: banner
            width: parent.width
            title: dialog.title
            text: dialog.text
            image: dialog.image
            primaryButton: dialog.primaryButton
            secondaryButton: dialog.secondaryButton
            onPressed: description => dialog.press(description)
        }
    }
}
