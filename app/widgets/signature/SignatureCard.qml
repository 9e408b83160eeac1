import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme

// A signature's frame: its heading above a white area of three by four that holds the child.
// A plain rectangle, not a Pane: a Pane takes every press, and the card's opener (a tap handler
// on the item around it) would never see one.
Rectangle {
    id: card

    property string title
    // The heading's colour when set (a missing signature).
    property var errorColor: null
    default property alias content: area.data

    readonly property color headingColor: errorColor ? errorColor
                                        : enabled ? Theme.colors.onSurfaceVariant
                                                  : Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g,
                                                            Theme.colors.onSurface.b, 0.38)

    implicitWidth: column.implicitWidth + 16
    implicitHeight: column.implicitHeight + 16
    color: Theme.inputFillColor
    radius: 8

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        Label {
            objectName: "signatureTitle"
            Layout.fillWidth: true
            text: card.title
            wrapMode: Text.Wrap
            font: Theme.text.bodySmall.font
            color: card.headingColor
        }
        Rectangle {
            id: area
            objectName: "signatureArea"
            Layout.fillWidth: true
            Layout.preferredHeight: width / 0.75
            color: "white"
            clip: true
        }
    }
}
