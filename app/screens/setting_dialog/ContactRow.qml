import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// One row of the contact page: a leading glyph (or picture) in the accent colour, the label and
// the value below it.
ItemDelegate {
    id: row

    property string title
    property string subtitle
    property string glyph
    property string glyphFamily
    // A picture's address in place of the glyph.
    property string picture
    property color tint: Theme.primaryForeground

    height: 64
    contentItem: Row {
        spacing: 16
        Item {
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            Label {
                anchors.centerIn: parent
                visible: row.picture.length === 0
                text: row.glyph
                font.family: row.glyphFamily
                font.pixelSize: 26
                color: row.tint
            }
            Image {
                anchors.fill: parent
                visible: row.picture.length > 0
                source: row.picture
                sourceSize.width: 64
                sourceSize.height: 64
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 48
            Label {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                font: Theme.text.bodyLarge.font
                color: Theme.colors.onSurface
            }
            Label {
                width: parent.width
                text: row.subtitle
                elide: Text.ElideRight
                font: Theme.text.bodySmall.font
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
}
