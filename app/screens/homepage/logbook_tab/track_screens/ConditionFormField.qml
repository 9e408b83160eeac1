import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme

// A multiple choice of conditions as chips (the offered ones only); a tap on a chip asks for its
// key to be ticked or unticked (`toggled`), the editor keeps the keys. The error text below.
// Tapping a chip first takes the focus away.
ColumnLayout {
    id: field

    property string title
    property var conditions: null
    property var keys: []
    property bool enabled: true
    property var errorText: undefined
    signal toggled(string key)

    spacing: 4

    Label {
        text: field.title
        font: Theme.text.bodySmall.font
        color: Theme.colors.onSurfaceVariant
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: field.conditions
            delegate: Button {
                required property string value
                required property string label
                readonly property bool selected: field.keys.indexOf(value) >= 0
                objectName: field.objectName + "_" + value
                text: label
                checkable: true
                checked: selected
                enabled: field.enabled
                flat: true
                background: Rectangle {
                    implicitHeight: 36
                    radius: 8
                    color: parent.selected ? Theme.colors.secondaryContainer : Theme.inputFillColor
                    opacity: parent.enabled ? 1 : 0.5
                }
                contentItem: Label {
                    text: parent.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: parent.selected ? Theme.colors.onSecondaryContainer : Theme.colors.onSurface
                    opacity: parent.enabled ? 1 : 0.5
                }
                onClicked: {
                    if (Window.activeFocusItem)
                        Window.activeFocusItem.focus = false
                    field.toggled(value)
                }
            }
        }
    }
    Label {
        visible: field.errorText !== undefined
        text: field.errorText !== undefined ? String(field.errorText) : ""
        font: Theme.text.bodySmall.font
        color: Theme.colors.error
    }
}
