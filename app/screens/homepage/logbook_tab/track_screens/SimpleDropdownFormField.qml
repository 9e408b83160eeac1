import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.L17
import Nuvra.Theme
import Nuvra.Widgets

// A single choice from records by key, led by "Neu", which never becomes the value: choosing it
// closes the list and asks to create a record. A long press on a record, in the list or on the
// chosen one, asks to edit it.
FieldFrame {
    id: field

    property var choices: null
    property string value
    property string iconPath
    property bool enabled: true
    signal chosen(string value)
    signal create()
    signal edit(string value)

    Rectangle {
        id: box
        objectName: field.objectName + "Box"
        width: parent.width
        height: 48
        radius: Theme.inputBorderRadius
        color: Theme.inputFillColor
        opacity: field.enabled ? 1 : 0.5

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            PathIcon {
                visible: field.value.length > 0
                path: field.iconPath
                size: 20
                color: Theme.colors.onSurfaceVariant
            }
            Label {
                objectName: field.objectName + "Text"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: field.choices && field.value.length > 0 ? field.choices.labelOf(field.value) : ""
                color: Theme.colors.onSurface
            }
            PathIcon {
                path: L17Style.arrowDropDown
                size: 24
                color: Theme.colors.onSurfaceVariant
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: field.enabled
            onClicked: menu.popup(box, 0, box.height)
            onPressAndHold: if (field.value.length > 0) field.edit(field.value)
        }
    }

    Menu {
        id: menu
        objectName: field.objectName + "Menu"
        width: box.width

        MenuItem {
            objectName: field.objectName + "_new"
            text: qsTr("Neu")
            // The list closes before the caller opens its dialog.
            onTriggered: Qt.callLater(field.create)
        }
    }

    Instantiator {
        model: field.choices
        delegate: MenuItem {
            required property string value
            required property string label
            objectName: field.objectName + "_" + value
            height: Math.max(48, implicitHeight)
            text: label
            font.weight: value === field.value ? Font.DemiBold : Font.Normal
            onTriggered: field.chosen(value)
            onPressAndHold: {
                menu.close()
                field.edit(value)
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index + 1, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
