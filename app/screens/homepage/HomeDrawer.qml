import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Widgets
import Nuvra.Homepage

// The side drawer: the white-label title, one entry per destination, 16 px of space. Arrow
// keys move between the entries; Return or Space selects one.
Item {
    id: drawer

    required property HomePageController controller
    property bool collapsed: false

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width

            Item {
                objectName: "drawerHeader"
                width: column.width
                height: 24 + 16 + 10
                opacity: drawer.collapsed ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
                DynamicWhitelabelAppBar {
                    x: 28
                    y: 24
                    width: Math.max(0, column.width - 28 - 16)
                }
            }

            Repeater {
                id: entries
                model: drawer.controller.destinations
                delegate: DrawerEntry {
                    width: column.width
                    selected: index === drawer.controller.selectedIndex
                    collapsed: drawer.collapsed
                    badgeCount: drawer.controller.goalBadgeCount
                    onActivated: key => drawer.controller.setTab(key)
                    onMoveFocus: step => {
                        const next = entries.itemAt(index + step) as DrawerEntry
                        if (next)
                            next.button.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }

            Item { width: 1; height: 16 }
        }
    }
}
