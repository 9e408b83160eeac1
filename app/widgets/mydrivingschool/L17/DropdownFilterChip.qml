import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.Widgets

// A filter chip with a drop-down arrow, drawn selected while a value is chosen. Pressing it opens
// its menu at the chip's bottom-left corner: "Alle" (no value) and then `choices` (value, label);
// the current entry is semi-bold with a check. Choosing calls `chosen` with the entry's value
// ("" for "Alle"); closing without a choice calls nothing.
Item {
    id: chip

    property string label
    property string value
    property var choices: null
    signal chosen(string value)

    readonly property bool selected: value.length > 0

    implicitWidth: face.implicitWidth
    implicitHeight: 32

    function openPicker() {
        menu.popup(chip, 0, chip.height)
    }

    Rectangle {
        id: face
        anchors.fill: parent
        implicitWidth: row.implicitWidth + 20
        radius: 8
        color: chip.selected ? Theme.colors.secondaryContainer : "transparent"
        border.width: chip.selected ? 0 : 1
        border.color: Theme.colors.outline

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 4
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                color: chip.selected ? Theme.colors.onSecondaryContainer : Theme.colors.onSurfaceVariant
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: L17Style.arrowDropDown
                size: 18
                color: Theme.colors.onSurfaceVariant.a > 0 ? Theme.colors.onSurfaceVariant : Theme.colors.onSurface
            }
        }
        SimpleInkWell {
            anchors.fill: parent
            radius: 8
            interactive: true
            onTapped: chip.openPicker()
        }
    }

    Menu {
        id: menu
        objectName: chip.objectName + "Menu"

        PickerItem {
            entryValue: ""
            text: qsTr("Alle")
        }
    }

    Instantiator {
        model: chip.choices
        delegate: PickerItem {
            required property int index
            required property string value
            required property string label
            entryValue: value
            text: label
        }
        onObjectAdded: (index, object) => menu.insertItem(index + 1, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }

    component PickerItem: MenuItem {
        property string entryValue
        readonly property bool current: entryValue === chip.value
        objectName: chip.objectName + "Choice_" + (entryValue.length > 0 ? entryValue : "all")
        height: 48
        font.weight: current ? Font.DemiBold : Font.Normal
        rightPadding: 40
        PathIcon {
            visible: parent.current
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            path: L17Style.check
            size: 18
            color: Theme.chipCheckmarkColor
        }
        onTriggered: chip.chosen(entryValue)
    }
}
