import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Developer

// The debug screen's side drawer: the header, then one entry per tool; the selected one is
// highlighted, and tapping an entry hands its position to the screen.
Drawer {
    id: drawer
    objectName: "debugDrawer"

    property int selectedPosition: 0
    required property DebugPages tools

    signal selected(int position)

    width: 304
    height: parent ? parent.height : 0

    background: Rectangle { color: Theme.colors.surface }

    Column {
        width: drawer.availableWidth

        Rectangle {
            objectName: "debugDrawerHeader"
            width: parent.width
            height: 120
            color: Theme.colors.primary
            Label {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 16
                // In that wording in every language.
                text: "Debug Tools"
                color: Theme.colors.onPrimary
                font: Theme.text.headlineSmall.font
            }
        }

        Repeater {
            model: drawer.tools
            delegate: ItemDelegate {
                id: entry
                required property int index
                required property string title
                required property string iconPath
                objectName: "debugDrawerEntry_" + index
                width: parent ? parent.width : 0
                highlighted: index === drawer.selectedPosition
                text: Intl.tr(title)
                contentItem: Row {
                    spacing: 24
                    PathIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: entry.iconPath
                        color: entry.highlighted ? Theme.primaryForeground : Theme.colors.onSurfaceVariant
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.text
                        color: entry.highlighted ? Theme.primaryForeground : Theme.colors.onSurface
                    }
                }
                onClicked: drawer.selected(index)
            }
        }
    }
}
