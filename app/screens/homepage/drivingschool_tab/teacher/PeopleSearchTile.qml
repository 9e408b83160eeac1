import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// One person of the people search: the avatar (initials without a picture) and the name.
SimpleInkWell {
    id: tile

    property string name
    property string picture

    interactive: true
    implicitHeight: 60

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        AvatarCircle { name: tile.name; pictureUrl: tile.picture; scale_: 0.9 }
        Label {
            Layout.fillWidth: true
            text: tile.name
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }
}
