import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Api
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Homepage
import Nuvra.Settings

// One destination of the side drawer: its icon and label (the label as a tooltip when the
// drawer is collapsed), the selection's pill, and a divider after it when it has one.
Column {
    id: entry

    required property int index
    required property string key
    required property string label
    required property bool labelTranslated
    required property string icon
    required property string iconPath
    required property bool dividerAfter
    property bool selected: false
    property bool collapsed: false
    property int badgeCount: 0
    readonly property string shownLabel: labelTranslated ? Intl.tr(label) : label
    readonly property alias button: button
    readonly property bool toolTipShown: button.ToolTip.visible

    signal activated(string key)
    // Up (-1) or down (1) to the neighbouring entry.
    signal moveFocus(int step)

    ItemDelegate {
        id: button
        objectName: "drawerEntry_" + entry.key
        width: entry.width
        height: 56
        leftPadding: 16
        rightPadding: 16
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.name: entry.shownLabel
        ToolTip.visible: entry.collapsed && (hovered || visualFocus)
        ToolTip.text: entry.shownLabel
        ToolTip.delay: 300

        background: Rectangle {
            x: 12
            width: parent.width - 24
            height: parent.height
            radius: height / 2
            color: entry.selected ? Theme.colors.secondaryContainer
                                  : button.hovered || button.visualFocus ? Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g,
                                                                             Theme.colors.onSurface.b, 0.08)
                                                           : "transparent"
        }

        contentItem: Item {
            Item {
                id: iconSlot
                x: 12
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter

                StreamableBadge {
                    visible: entry.icon !== "avatar"
                    anchors.fill: parent
                    enabled: entry.icon === "goal"
                    count: entry.badgeCount
                    PathIcon {
                        path: entry.iconPath !== "" ? entry.iconPath : HomeIcons.path(entry.icon)
                        color: entry.selected ? Theme.colors.onSecondaryContainer : Theme.colors.onSurfaceVariant
                    }
                }
                Loader {
                    active: entry.icon === "avatar"
                    anchors.fill: parent
                    sourceComponent: CurrentUserProfileAvatar {}
                }
            }
            Label {
                objectName: "drawerLabel"
                anchors.left: iconSlot.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: entry.shownLabel
                elide: Text.ElideRight
                font: Theme.text.labelLarge.font
                color: entry.selected ? Theme.colors.onSecondaryContainer : Theme.colors.onSurfaceVariant
                opacity: entry.collapsed ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
            }
        }

        onClicked: entry.activated(entry.key)
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onUpPressed: entry.moveFocus(-1)
        Keys.onDownPressed: entry.moveFocus(1)
    }

    Item {
        objectName: "drawerDivider"
        visible: entry.dividerAfter
        width: entry.width
        height: visible ? 17 : 0
        Rectangle {
            x: 28
            y: 8
            width: parent.width - 56
            height: 1
            color: Theme.colors.outlineVariant
        }
    }
}
