import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// Lies over a list: pulling the list down past its top by `threshold` and letting go, or F5
// while `active`, asks for a refresh. One at a time: the owner sets `refreshing` while its
// refresh runs, and the spinner turns until it clears.
Item {
    id: control

    property Flickable flickable
    property bool refreshing: false
    // F5 reaches only the refresher of the page on screen; a page shown beside others binds it.
    property bool active: true
    readonly property real threshold: 64
    readonly property real pulled: flickable ? Math.max(0, -flickable.verticalOvershoot) : 0

    signal refresh()

    function requestRefresh() {
        if (!refreshing) refresh()
    }

    anchors.fill: flickable
    z: 1

    Connections {
        target: control.flickable
        function onDragEnded() {
            if (control.pulled >= control.threshold) control.requestRefresh()
        }
    }

    Shortcut {
        sequence: "F5"
        enabled: control.active && control.visible && control.flickable !== null
        onActivated: control.requestRefresh()
    }

    Rectangle {
        id: bubble
        objectName: "pullToRefreshIndicator"
        width: 40
        height: 40
        radius: 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: control.refreshing ? 16 : Math.min(control.pulled, control.threshold) - height
        visible: control.refreshing || control.pulled > 0
        color: Theme.cardColor
        border.color: Theme.colors.outlineVariant

        BusyIndicator {
            objectName: "pullToRefreshSpinner"
            anchors.fill: parent
            anchors.margins: 4
            running: control.refreshing
            // While pulled, it turns with the pull so the user sees how far is enough.
            rotation: control.refreshing ? 0 : 360 * Math.min(1, control.pulled / control.threshold)
        }
    }
}
