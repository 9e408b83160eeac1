import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import QtQuick.Layouts

// A card with an icon and a label that can be switched on and off; on, it is framed in the
// primary colour.
Rectangle {
    id: card

    property string iconPath
    property real iconSize: 40
    property string label
    property bool selected: false
    property var changeAction: null
    property color cardColor: Theme.cardColor
    readonly property color plain: Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0, 0, 0, 0.87)
    readonly property color shown: selected ? Material.primary : plain

    implicitWidth: 120
    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: cardColor
    border.width: selected ? 2 : 0
    border.color: Material.primary
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    Accessible.name: label

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4
        PathIcon { Layout.alignment: Qt.AlignHCenter; path: card.iconPath; size: card.iconSize; color: card.shown }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            color: card.shown
            font.bold: card.selected
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
    }

    SimpleInkWell {
        anchors.fill: parent
        radius: 8
        interactive: card.changeAction !== null
        onTapped: card.changeAction(!card.selected)
    }
}
