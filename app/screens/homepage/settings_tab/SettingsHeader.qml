import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// A section's header in the settings pages: the title style in the primary colour.
Label {
    width: parent ? parent.width : implicitWidth
    topPadding: 16
    bottomPadding: 8
    leftPadding: 16
    rightPadding: 16
    font: Theme.text.titleMedium.font
    color: Theme.primaryForeground
    wrapMode: Text.Wrap
}
