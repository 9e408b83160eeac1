import QtQuick
import Nuvra.Widgets

// The round badge of a drive's first road condition: its symbol in its colour on a disc of the
// same colour at alpha 50 of 255.
Rectangle {
    id: badge

    property string roadCondition
    readonly property var look: L17Style.roadCondition(roadCondition)

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: Qt.rgba(look.color.r, look.color.g, look.color.b, 50 / 255)

    PathIcon {
        anchors.centerIn: parent
        path: badge.look.icon
        color: badge.look.color
        size: 22
    }
}
