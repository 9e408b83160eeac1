import QtQuick
import Nuvra.Theme

// Escaped rich text of a paragraph, heading or cell: soft breaks are spaces, links look like
// links but do nothing, nothing is selectable.
Text {
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font.family: Theme.text.bodyMedium.font.family
    font.pixelSize: 15
    color: Theme.colors.onSurface
    linkColor: Theme.primaryForeground
}
