import QtQuick
import QtQuick.Controls
import Nuvra.Widgets
import Nuvra.Markdown

// One section of a learning text, on a page of its own.
Page {
    id: screen

    property string text

    objectName: "markdownSectionScreen"
    header: SimpleAppBar { title: screen.title }

    NuvraMarkdownWidget {
        anchors.fill: parent
        text: screen.text
    }
}
