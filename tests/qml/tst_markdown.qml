import QtQuick
import QtTest
import Nuvra.Markdown

Item {
    id: root
    width: 900
    height: 700

    Component {
        id: markdownComponent
        NuvraMarkdownWidget { anchors.fill: parent }
    }

    TestCase {
        name: "Markdown"
        when: windowShown

        function findByName(item, name, found) {
            found = found ?? []
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findByName(item.children[i], name, found)
            return found
        }

        function test_customTagsAndArticleLinks() {
            const view = createTemporaryObject(markdownComponent, root, {
                text: "Vorher\n\n<nuvra-widget>grade_card</nuvra-widget>\n\n<nuvra-widget>Grade_Card</nuvra-widget>\n\n![](help://missing.md)"
            })
            tryVerify(() => findByName(view, "gradeCards").length === 1)
            const unsupported = findByName(view, "unsupportedContent")
            compare(unsupported.length, 1)
            compare(unsupported[0].text, "Unsupported content type: Grade_Card")
            const message = findByName(view, "articleMessage")
            compare(message.length, 1)
            compare(message[0].text, "Verlinkter Artikel nicht gefunden")
        }

        function test_theFirstTextStays() {
            const view = createTemporaryObject(markdownComponent, root, { text: "<nuvra-widget>x</nuvra-widget>" })
            tryVerify(() => findByName(view, "unsupportedContent").length === 1)
            view.text = "<nuvra-widget>grade_card</nuvra-widget>"
            wait(50)
            compare(findByName(view, "gradeCards").length, 0)
            compare(findByName(view, "unsupportedContent").length, 1)
        }

        function test_failedPicturesDoNotOpen() {
            const view = createTemporaryObject(markdownComponent, root, {
                text: "![](file:///etc/hostname)\n\n![](https://example.invalid/a.png?clickable=false)"
            })
            tryVerify(() => findByName(view, "pictureFailed").length === 2)
            const failed = findByName(view, "pictureFailed")
            verify(failed[0].visible)
            const wells = findByName(view, "pictureInkWell")
            compare(wells.length, 2)
            verify(!wells[0].interactive)
            verify(!wells[1].interactive)
        }
    }
}
