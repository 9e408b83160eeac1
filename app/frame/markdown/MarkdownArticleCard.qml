import QtQuick
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// A link to another help article, or the red note why it is not shown.
Rectangle {
    id: card

    property var link: ({ state: "notFound" })
    readonly property bool shown: link.state === "shown"

    implicitHeight: shown ? Math.max(56, texts.implicitHeight + 24) : message.implicitHeight + 32
    radius: 8
    color: shown ? Theme.cardColor : Qt.rgba(1, 0, 0, 0.1)

    Text {
        id: message
        objectName: "articleMessage"
        visible: !card.shown
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        color: Theme.colors.onSurface
        text: card.link.state === "needsSignedOut" ? qsTr("Du musst abgemeldet sein um diesen Artikel zu sehen")
              : card.link.state === "needsSignedIn" ? qsTr("Du musst angemeldet sein um diesen Artikel zu sehen")
              : qsTr("Verlinkter Artikel nicht gefunden")
    }

    RowLayout {
        visible: card.shown
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: card.link.title ?? ""
                textFormat: Text.PlainText
                font: Theme.text.bodyLarge.font
                color: Theme.colors.onSurface
            }
            Text {
                Layout.fillWidth: true
                visible: (card.link.description ?? "") !== ""
                text: card.link.description ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.text.bodyMedium.font
                color: Theme.colors.onSurfaceVariant
            }
        }
        PathIcon { path: "M8.6 16.6L13.2 12 8.6 7.4 10 6l6 6-6 6z"; color: Theme.colors.onSurfaceVariant }
    }

    SimpleInkWell {
        objectName: "articleInkWell"
        anchors.fill: parent
        radius: 8
        interactive: card.shown
        visible: interactive
        // Over the page that has the link, not in its place: back returns to it.
        onTapped: Navigation.push(card, "HelpArticleDetailScreen", { articleId: card.link.id })
    }
}
