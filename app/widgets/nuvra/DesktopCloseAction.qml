import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The back arrow: runs its action, or leaves the page of the nearest page stack.
ToolButton {
    id: back

    property var backAction: null
    property color color: Material.primary
    // The page stack the arrow leaves when it has no action of its own.
    property var navigator: null

    objectName: "desktopCloseAction"
    rightPadding: 8 + 6
    Accessible.name: qsTr("Zurück")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Zurück")
    ToolTip.delay: 800

    contentItem: PathIcon { path: Icons.backArrow; color: back.color }

    onClicked: {
        if (backAction)
            backAction()
        else if (navigator)
            navigator.pop()
    }
}
