import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17Settings

// The rows of a card's records, divided, each with a forward arrow; a tap opens the record.
ColumnLayout {
    id: rows

    required property var model
    property string namePrefix

    signal opened(string recordId)

    spacing: 0
    Repeater {
        model: rows.model
        ColumnLayout {
            id: row
            required property int index
            required property string recordId
            required property string title
            required property string subtitle
            Layout.fillWidth: true
            spacing: 0
            MenuSeparator { Layout.fillWidth: true; visible: row.index > 0; padding: 0 }
            ItemDelegate {
                objectName: rows.namePrefix + row.index
                Layout.fillWidth: true
                onClicked: rows.opened(row.recordId)
                contentItem: RowLayout {
                    spacing: 16
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: row.title
                            font: Theme.text.titleMedium.font
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "recordSubtitle"
                            Layout.fillWidth: true
                            visible: row.subtitle.length > 0
                            text: row.subtitle
                            color: Theme.colors.onSurfaceVariant
                            elide: Text.ElideRight
                        }
                    }
                    PathIcon { path: L17SettingsIcons.chevronRight; size: 24; color: Theme.colors.onSurfaceVariant }
                }
            }
        }
    }
}
