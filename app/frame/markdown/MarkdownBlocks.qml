import QtQuick
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Markdown

// The blocks of one container (the text, a list item, a quote), one under the other.
// Qt 6.4's linter does not see this file's ids from inside its delegates and inline
// components, where they are in scope when the file runs.
// qmllint disable unqualified
Column {
    id: column

    property MarkdownBlockModel blocks
    property NuvraMarkdownController controller

    spacing: 8

    Repeater {
        model: column.blocks

        delegate: Loader {
            id: block

            required property string kind
            required property string text
            required property int level
            required property string marker
            required property MarkdownBlockModel childBlocks
            required property var tableRows
            required property var columnAligns
            required property string address
            required property bool fromAssets
            required property bool failed
            required property string align
            required property real pictureWidth
            required property real pictureHeight
            required property bool clickable
            required property string label
            required property string target
            required property string articleId

            width: column.width
            sourceComponent: {
                switch (kind) {
                case "heading": return heading
                case "list": return list
                case "quote": return quote
                case "rule": return rule
                case "code": return code
                case "table": return table
                case "widget": return widget
                case "picture": return picture
                case "video": return video
                case "article": return article
                }
                return paragraph
            }

            Component {
                id: paragraph
                MarkdownText { text: block.text }
            }
            Component {
                id: heading
                Item {
                    implicitHeight: headingText.implicitHeight + headingText.y + (block.level === 1 ? 5 : 0)
                    MarkdownText {
                        id: headingText
                        y: block.level <= 3 ? 10 : 0
                        width: parent.width
                        text: block.text
                        font.family: (block.level === 1 ? Theme.text.displayMedium : Theme.text.titleLarge).font.family
                        font.pixelSize: block.level === 1 ? 25 : block.level === 3 ? 20
                                        : (block.level === 2 ? Theme.text.titleLarge : Theme.text.titleMedium).font.pixelSize
                        font.weight: block.level === 1 ? Font.Bold : Font.Normal
                        color: block.level === 1 ? Theme.primaryForeground : Theme.colors.onSurface
                    }
                }
            }
            Component {
                id: list
                Column {
                    spacing: 4
                    Repeater {
                        model: block.childBlocks
                        delegate: Row {
                            id: item
                            required property string marker
                            required property MarkdownBlockModel childBlocks
                            spacing: 8
                            MarkdownText {
                                width: 24
                                horizontalAlignment: Text.AlignRight
                                text: item.marker
                            }
                            // A type cannot hold itself, so the nested list is loaded by its address.
                            Loader {
                                width: block.width - 32
                                Component.onCompleted: setSource(Qt.resolvedUrl("MarkdownBlocks.qml"),
                                                                 { blocks: item.childBlocks, controller: column.controller })
                            }
                        }
                    }
                }
            }
            Component {
                id: quote
                Rectangle {
                    color: Theme.cardColor
                    radius: 8
                    implicitHeight: quoted.implicitHeight + 24
                    Loader {
                        id: quoted
                        x: 12; y: 12
                        width: parent.width - 24
                        Component.onCompleted: setSource(Qt.resolvedUrl("MarkdownBlocks.qml"),
                                                         { blocks: block.childBlocks, controller: column.controller })
                    }
                }
            }
            Component {
                id: rule
                Item {
                    implicitHeight: 17
                    Rectangle { y: 8; width: parent.width; height: 1; color: "#FF9E9E9E" }
                }
            }
            Component {
                id: code
                Rectangle {
                    color: Theme.cardColor
                    radius: 4
                    implicitHeight: codeText.implicitHeight + 16
                    Text {
                        id: codeText
                        x: 8; y: 8
                        width: parent.width - 16
                        text: block.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: "monospace"
                        font.pixelSize: 14
                        color: Theme.colors.onSurface
                    }
                }
            }
            Component {
                id: table
                GridLayout {
                    columns: Math.max(1, block.columnAligns.length)
                    columnSpacing: 16
                    rowSpacing: 6
                    Repeater {
                        model: block.tableRows.length * block.columnAligns.length
                        delegate: MarkdownText {
                            required property int index
                            readonly property int row: Math.floor(index / block.columnAligns.length)
                            readonly property int column: index % block.columnAligns.length
                            Layout.fillWidth: true
                            text: block.tableRows[row][column] ?? ""
                            font.bold: row === 0
                            horizontalAlignment: block.columnAligns[column] === "right" ? Text.AlignRight
                                                 : block.columnAligns[column] === "center" ? Text.AlignHCenter : Text.AlignLeft
                        }
                    }
                }
            }
            Component {
                id: widget
                NuvraCustomMarkdownWidget { content: block.text; controller: column.controller }
            }
            Component {
                id: picture
                MarkdownPicture {
                    address: block.address
                    fromAssets: block.fromAssets
                    source: block.failed ? "" : block.fromAssets ? column.controller.assetUrl(block.address) : block.address
                    failed: block.failed
                    align: block.align
                    boxWidth: block.pictureWidth
                    boxHeight: block.pictureHeight
                    clickable: block.clickable
                }
            }
            Component {
                id: video
                MarkdownVideoCard { label: block.label; target: block.target }
            }
            Component {
                id: article
                MarkdownArticleCard { link: { column.controller.signedIn; return column.controller.articleLink(block.articleId) } }
            }
        }
    }
}
