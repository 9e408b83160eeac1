import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// An ink layer over its content: a ripple and highlight drawn on top, and the tap actions.
Item {
    id: well

    default property alias content: holder.data
    property real radius: 0
    property bool interactive: false
    property alias pressed: area.pressed

    signal tapped
    signal longPressed

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    activeFocusOnTab: interactive
    Keys.onSpacePressed: if (interactive) tapped()
    Keys.onReturnPressed: if (interactive) tapped()
    Keys.onEnterPressed: if (interactive) tapped()

    Item { id: holder; anchors.fill: parent }

    Ripple {
        anchors.fill: parent
        clipRadius: well.radius
        pressed: area.pressed && well.interactive
        active: well.interactive && (area.pressed || well.activeFocus || area.containsMouse)
        color: well.Material.rippleColor
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: well.interactive
        hoverEnabled: true
        onClicked: well.tapped()
        onPressAndHold: well.longPressed()
    }
}
