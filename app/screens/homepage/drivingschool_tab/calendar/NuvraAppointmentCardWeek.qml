import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// An entry in the week view: the subject on the entry colour.
Rectangle {
    id: card

    property string eventName
    property color entryColor
    signal tapped

    color: entryColor
    radius: 2
    clip: true

    Label {
        anchors.fill: parent
        anchors.margins: 2
        text: card.eventName
        color: "white"
        font: Theme.text.labelSmall.font
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    TapHandler { onTapped: card.tapped() }
}
