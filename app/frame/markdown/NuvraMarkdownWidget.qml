import QtQuick
import QtQuick.Controls
import Nuvra.Markdown

// A help article or learning text: Markdown with our custom tags, in a centred column at most
// 768 px wide. Scrollable: scrolls by itself with a scroll bar that stays visible; otherwise it
// takes its natural height inside a scrolling parent.
Item {
    id: view

    property string text
    property bool scrollable: true

    implicitWidth: 768
    implicitHeight: scrollable ? 0 : blocks.implicitHeight + 32

    NuvraMarkdownController {
        id: markdownController
        text: view.text
    }

    Flickable {
        id: flickable
        objectName: "markdownFlickable"
        anchors.fill: parent
        interactive: view.scrollable
        clip: view.scrollable
        contentWidth: width
        contentHeight: blocks.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: view.scrollable ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        MarkdownBlocks {
            id: blocks
            y: 16
            width: Math.min(768, flickable.width) - 32
            x: (flickable.width - width) / 2
            blocks: markdownController.blocks
            controller: markdownController
        }
    }
}
