import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Frame
import Nuvra.Settings
import Nuvra.SettingDialog

// "Hilfe" for one audience: the search field, then each category's matching articles.
Page {
    id: page
    objectName: "helpScreen"

    // "signedIn" (from the settings) or "signedOut" (from the ticket sign-in).
    property string viewType: "signedIn"
    readonly property alias controller: controller

    HelpScreenController {
        id: controller
        viewType: page.viewType
    }

    header: SimpleAppBar {
        objectName: "helpAppBar"
        title: qsTr("Hilfe")
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Loader {
        anchors.fill: parent
        z: 1
        active: controller.error.length > 0
        sourceComponent: ErrorScreen { message: controller.error }
    }

    ListView {
        id: list
        objectName: "helpArticleList"
        anchors.fill: parent
        visible: controller.error.length === 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        readonly property real contentColumnWidth: Math.min(width - 32, 768)
        model: controller.rows

        header: Item {
            width: list.width
            height: search.height + 16 + (controller.empty ? 200 : 0)
            SearchBar {
                id: search
                objectName: "helpSearchField"
                y: 8
                x: (list.width - width) / 2
                width: list.contentColumnWidth
                placeholderText: qsTr("Suchen")
                onTextChanged: controller.query = text
            }
            EmptyView {
                objectName: "helpEmptyView"
                visible: controller.empty
                anchors.horizontalCenter: parent.horizontalCenter
                y: search.height + 64
                iconPath: Icons.search
                text: qsTr("Keine Artikel gefunden")
            }
        }

        delegate: Loader {
            id: row
            required property bool isHeading
            required property string title
            required property string description
            required property string icon
            required property string articleId
            x: (list.width - width) / 2
            width: list.contentColumnWidth
            sourceComponent: isHeading ? heading : article
        }
        footer: Item { width: list.width; height: 88 }
    }

    Component {
        id: heading
        Label {
            topPadding: 16
            bottomPadding: 4
            text: parent.title
            font: Theme.text.titleMedium.font
            color: Theme.colors.onSurface
        }
    }

    Component {
        id: article
        ItemDelegate {
            id: articleRow
            objectName: "helpArticle_" + parent.articleId
            readonly property string articleId: parent.articleId
            readonly property string description: parent.description
            width: parent.width
            topPadding: 6
            bottomPadding: 6
            onClicked: Navigation.push(page, "HelpArticleDetailScreen", { articleId: articleId })
            contentItem: Row {
                spacing: 12
                CustomIconWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: articleRow.parent.icon
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: articleRow.width - 64
                    Label {
                        width: parent.width
                        text: articleRow.parent.title
                        elide: Text.ElideRight
                        font: Theme.text.bodyLarge.font
                        color: Theme.colors.onSurface
                    }
                    Label {
                        width: parent.width
                        visible: articleRow.description.length > 0
                        text: articleRow.description
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font: Theme.text.bodySmall.font
                        color: Theme.colors.onSurfaceVariant
                    }
                }
            }
        }
    }

    ContactButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        z: 2
        onContactRequested: isDeveloperCard => Navigation.push(page, "DrivingSchoolInfoScreen",
                                                                        { isDeveloperCard: isDeveloperCard })
    }
}
