import QtQuick
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// A picture of the text with 16 px above and below, aligned in its row; a clickable one opens
// the full-window view.
Item {
    id: picture

    property string address
    property url source
    property bool fromAssets: false
    property bool failed: false
    property string align: "center"
    property real boxWidth: -1
    property real boxHeight: -1
    property bool clickable: true
    readonly property bool broken: failed || image.status === Image.Error

    implicitHeight: frame.height + 32

    Item {
        id: frame
        y: 16
        width: picture.broken ? 48 : picture.boxWidth > 0 ? Math.min(picture.boxWidth, picture.width)
                                                           : Math.min(image.implicitWidth, picture.width)
        height: picture.broken ? 48 : picture.boxHeight > 0 ? picture.boxHeight
                                                             : image.implicitWidth > 0 ? image.implicitHeight * width / image.implicitWidth : 0
        x: picture.align === "left" ? 0 : picture.align === "right" ? picture.width - width : (picture.width - width) / 2

        Image {
            id: image
            objectName: "markdownImage"
            anchors.fill: parent
            source: picture.source
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            visible: !picture.broken
        }

        Rectangle {
            objectName: "pictureFailed"
            anchors.fill: parent
            visible: picture.broken
            radius: 8
            color: Theme.cardColor
            PathIcon { anchors.centerIn: parent; path: Icons.errorOutline; color: Theme.colors.onSurfaceVariant }
        }

        SimpleInkWell {
            objectName: "pictureInkWell"
            anchors.fill: parent
            radius: 8
            interactive: picture.clickable && !picture.broken
            visible: interactive
            onTapped: AppNavigator.push("DesktopFullscreenImageView",
                                        { address: picture.fromAssets ? String(picture.source) : picture.address,
                                          fromAssets: picture.fromAssets, heroTag: picture.address },
                                        "fade")
        }
    }
}
