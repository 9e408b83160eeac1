import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme

// A form field's label above its control and its error text below (up to 4 lines); an empty
// error text marks the field without words.
ColumnLayout {
    id: frame

    property string label
    property var errorText: undefined
    readonly property bool hasError: errorText !== undefined
    default property alias control: holder.data

    spacing: 4

    Label {
        text: frame.label
        visible: frame.label.length > 0
        font: Theme.text.bodySmall.font
        color: frame.hasError ? Theme.colors.error : Theme.colors.onSurfaceVariant
    }
    Item {
        id: holder
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    Label {
        Layout.fillWidth: true
        visible: frame.hasError && String(frame.errorText).length > 0
        text: frame.hasError ? String(frame.errorText) : ""
        wrapMode: Text.Wrap
        maximumLineCount: 4
        font: Theme.text.bodySmall.font
        color: Theme.colors.error
    }
}
