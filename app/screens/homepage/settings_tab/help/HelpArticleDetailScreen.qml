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

    // The Markdown view keeps the first text it is given, so it is made once the article is read.
    Loader {
        anchors.fill: parent
        active: controller.content.length > 0
        sourceComponent: NuvraMarkdownWidget {
            objectName: "helpArticleBody"
            text: controller.content
            scrollable: true
        }
    }
}
