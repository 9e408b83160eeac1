import QtQuick
import QtTest
import Nuvra.Frame
import Nuvra.Markdown

Item {
    id: root
    width: 900
    height: 700

    Component {
        id: markdownComponent
        NuvraMarkdownWidget { anchors.fill: parent }
    }

    Component {
        id: pictureComponent
        MarkdownPicture { width: 400 }
    }

    SignalSpy {
        id: pushes
        target: RootNavigator
        signalName: "pushed"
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

        function shownTexts(item, found) {
            found = found ?? []
            if (item.textFormat !== undefined && typeof item.text === "string" && item.text !== "")
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                shownTexts(item.children[i], found)
            return found
        }

        // Headings, lists and quotes show their texts and markers, nested blocks inside theirs.
        function test_nestedBlocksShowTheirTexts() {
            const view = createTemporaryObject(markdownComponent, root, {
                text: "# Titel\n\n- eins\n- **zwei**\n  1. tief\n\n> Zitat\n\n3. drei"
            })
            tryVerify(() => shownTexts(view).includes("drei"))
            const texts = shownTexts(view)
            for (const expected of ["Titel", "\u2022", "eins", "<b>zwei</b>", "1.", "tief", "Zitat", "3."])
                verify(texts.includes(expected), expected + " in " + JSON.stringify(texts))
        }

        function test_theFirstTextStays() {
            // A view whose text arrives after it is made shows that text.
            const view = createTemporaryObject(markdownComponent, root, { text: "" })
            view.text = "<nuvra-widget>x</nuvra-widget>"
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

        // The full-window view takes the picture's address; an asset goes by its file, not the cache.
        function test_aPictureOpensTheFullWindowView() {
            const file = Qt.resolvedUrl("../../app/assets/logo_orange.svg")
            const picture = createTemporaryObject(pictureComponent, root,
                                                  { address: "assets/logo_orange.svg", fromAssets: true, source: file })
            const well = findByName(picture, "pictureInkWell")[0]
            tryVerify(() => well.interactive && well.width > 0)
            pushes.clear()
            mouseClick(well)
            tryCompare(pushes, "count", 1)
            const routeId = pushes.signalArguments[0][0]
            compare(RootNavigator.pageOf(routeId), "DesktopFullscreenImageView")
            const properties = RootNavigator.propertiesOf(routeId)
            compare(properties.address, file.toString())
            verify(properties.fromAssets)
            compare(properties.heroTag, "assets/logo_orange.svg")
        }
    }
}
