import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// A radio row of the settings pages: title, optional subtitle, selected or not.
ItemDelegate {
    id: row

    property string title
    property string subtitle
    property bool selected: false
    property bool showDivider: true

    width: parent ? parent.width : implicitWidth
    height: subtitle.length > 0 ? 64 : 52
    leftPadding: 8
    contentItem: Row {
        spacing: 8
        RadioButton {
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected
            // A tap on the radio is the row's, so that choosing means the same everywhere on it.
            // Enabled, so that a selected radio has the theme's colour, not a disabled grey.
            checkable: false
            focusPolicy: Qt.NoFocus
            onClicked: row.clicked()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 56
            Label {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                font: Theme.text.bodyLarge.font
            }
            Label {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                elide: Text.ElideRight
                font: Theme.text.bodySmall.font
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
    Rectangle {
        visible: row.showDivider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.colors.outlineVariant
    }
}
