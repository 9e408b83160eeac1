import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// Puts a count of unread notifications on an icon: in the error colours at the icon's top
// corner, smaller from 10 on, coming in with a short slide. The icon is the content.
Item {
    id: badge

    property bool enabled: true
    property int count: 0
    default property alias icon: content.data
    readonly property bool shown: enabled && count > 0

    implicitWidth: content.childrenRect.width
    implicitHeight: content.childrenRect.height

    Item {
        id: content
        anchors.fill: parent
    }

    Rectangle {
        objectName: "badgeCircle"
        visible: badge.shown
        width: Math.max(16, countText.implicitWidth + 6)
        height: 16
        radius: 8
        color: Theme.colors.error
        x: badge.width - width / 2 - 2
        y: badge.shown ? -height / 2 + 2 : -height
        Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        Label {
            id: countText
            objectName: "badgeCount"
            anchors.centerIn: parent
            text: badge.count
            color: Theme.colors.onError
            font.pixelSize: badge.count >= 10 ? 10 : 12
        }
    }
}
