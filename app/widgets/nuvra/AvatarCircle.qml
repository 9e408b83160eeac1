import QtQuick
import Nuvra.WidgetSupport
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// A person's round avatar: the picture through the picture cache, or the initials on a colour
// chosen by the name. Qt 6.4 Quick clips to rectangles only, so the circle is a mask where
// shaders run (the software back-end shows the picture square).
Rectangle {
    id: avatar

    property string name
    property string pictureUrl
    property real scale_: 1
    // The address the app forms for a person without a picture.
    property string missingPictureUrl: ""
    readonly property bool showsPicture: pictureUrl.length > 0 && pictureUrl !== missingPictureUrl

    implicitWidth: 45 * scale_
    implicitHeight: implicitWidth
    radius: width / 2
    color: Widgets.nameToColor(name)
    clip: true
    Accessible.name: name

    Label {
        objectName: "avatarInitials"
        visible: !avatar.showsPicture
        anchors.centerIn: parent
        text: Widgets.getInitials(avatar.name)
        color: "white"
        font.bold: true
        font.pixelSize: 20 * avatar.scale_
    }

    SimpleNetworkImage {
        objectName: "avatarPicture"
        visible: avatar.showsPicture
        anchors.fill: parent
        address: avatar.showsPicture ? avatar.pictureUrl : ""
        fillMode: Image.PreserveAspectCrop
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: avatar.width; height: avatar.height; radius: width / 2 }
        }
    }
}
