import QtQuick
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// A card that opens the video page with the full target, shown at 16:9.
Rectangle {
    id: card

    property string label
    property string target

    implicitHeight: 56
    radius: 8
    color: Theme.cardColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16
        Text { text: "🎥"; font.pixelSize: 20 }
        Text {
            Layout.fillWidth: true
            text: card.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.text.bodyLarge.font
            color: Theme.colors.onSurface
        }
    }

    SimpleInkWell {
        objectName: "videoInkWell"
        anchors.fill: parent
        radius: 8
        interactive: true
        onTapped: Navigation.push(card, "VideoScreen", {
            title: card.label,
            video: { id: "0", url: card.target, width: 1920, height: 1080, durationSeconds: 0.0, size: 0 }
        }, "fade")
    }
}
