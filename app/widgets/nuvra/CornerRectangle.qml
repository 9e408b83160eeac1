import QtQuick

// A rectangle whose top corners and bottom corners have radii of their own.
Item {
    id: shape

    property real topRadius: 0
    property real bottomRadius: 0
    property color color: "transparent"

    Item {
        width: parent.width
        height: parent.height / 2
        clip: true
        Rectangle { width: shape.width; height: shape.height; radius: shape.topRadius; color: shape.color }
    }
    Item {
        y: parent.height / 2
        width: parent.width
        height: parent.height - y
        clip: true
        Rectangle { y: -parent.y; width: shape.width; height: shape.height; radius: shape.bottomRadius; color: shape.color }
    }
}
