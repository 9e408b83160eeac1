import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Markdown
import Nuvra.Settings

// One help article: its title (shrunk to one line) and its Markdown body, scrolling by itself.
Page {
    id: page
    objectName: "helpArticleDetailScreen"

    property string articleId
    readonly property alias controller: controller

    HelpArticleController {
        id: controller
        articleId: page.articleId
    }

    header: SimpleAppBar {
        objectName: "helpArticleAppBar"
        title: controller.title
        fitTitle: true
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    NuvraMarkdownWidget {
        objectName: "helpArticleBody"
        anchors.fill: parent
        text: controller.content
        scrollable: true
    }
}
