import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme

// The back arrow (and the Esc key while it shows): runs its action, or pops its navigator, so
// that the navigator's model and its route observer see every pop.
ToolButton {
    id: back

    property var backAction: null
    property color color: Theme.primaryForeground
    // The navigator (`pop()`) the arrow pops when it has no action of its own.
    property var navigator: null

    function leave() {
        if (backAction)
            backAction()
        else if (navigator)
            navigator.pop()
    }

    objectName: "desktopCloseAction"
    rightPadding: 8 + 6
    Accessible.name: qsTr("Zurück")
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Zurück")
    ToolTip.delay: 800

    contentItem: PathIcon { path: Icons.backArrow; color: back.color }

    onClicked: leave()

    // An open modal dialog takes Esc first.
    Shortcut {
        sequence: "Esc"
        enabled: back.visible && back.enabled
        onActivated: back.leave()
    }
}
