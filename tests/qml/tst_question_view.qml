import QtQuick
import QtTest
import Nuvra.Question
import Nuvra.Testing

// The question page's arrangements over the sample learner's questions with pictures: where the
// question block stands for the window.
TestCase {
    id: testCase
    name: "QuestionView"
    width: 1500
    height: 900
    when: windowShown
    visible: true

    Component {
        id: screenComponent
        QuestionScreen {
            mode: "nuvra"
            questions: [3001, 3002]
            shuffle: false
            reorder: false
        }
    }

    function initTestCase() {
        SampleLearner.load([])
        tryCompare(SampleLearner, "loaded", true, 15000)
    }

    function within(item, ancestor): bool {
        for (let node = item; node; node = node.parent)
            if (node === ancestor)
                return true
        return false
    }

    // The page in a window of this size, once laid out.
    function viewAt(windowWidth: real, windowHeight: real): var {
        const screen = createTemporaryObject(screenComponent, testCase, { width: windowWidth, height: windowHeight })
        verify(screen)
        tryVerify(() => screen.currentView !== null, 5000, "the first page")
        const view = screen.currentView
        tryVerify(() => view.controller.imageUrl.length > 0, 5000, "the question's picture")
        waitForRendering(view)
        // The page fills the space under the app bar, so the arrangement sees the window's height.
        compare(view.height + view.appBarHeight, windowHeight)
        return view
    }

    function visibleQuestionTexts(view): var {
        const found = []
        const walk = node => {
            if (!node.visible)
                return
            if (node.objectName === "questionText")
                found.push(node)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(view)
        return found
    }

    function test_questionBlockPlace_data() {
        return [
            { tag: "compact landscape 900x500", width: 900, height: 500, layout: 2, inPicture: true, besideButton: true },
            { tag: "compact landscape 1200x560", width: 1200, height: 560, layout: 2, inPicture: true, besideButton: true },
            { tag: "wide 1500x900", width: 1500, height: 900, layout: 3, inPicture: false, besideButton: false },
            { tag: "wide 1200x700", width: 1200, height: 700, layout: 3, inPicture: false, besideButton: false },
        ]
    }
    function test_questionBlockPlace(data) {
        const view = viewAt(data.width, data.height)
        compare(view.layout, data.layout)
        compare(view.compactLandscape, data.inPicture)
        const picturePart = findChild(view, "picturePart")
        const contentPart = findChild(view, "contentPart")
        verify(picturePart && contentPart)

        // One question text is shown, in the picture column or in the content column.
        const texts = visibleQuestionTexts(view)
        compare(texts.length, 1)
        compare(within(texts[0], picturePart), data.inPicture)
        compare(within(texts[0], contentPart), !data.inPicture)
        compare(texts[0].text, view.controller.questionText)

        // The question stands under the picture, inside the picture column's width.
        const picture = findChild(picturePart, "questionPicture")
        const text = texts[0].mapToItem(view, 0, 0)
        const pictureBottom = picture.mapToItem(view, 0, picture.height).y
        if (data.inPicture) {
            verify(text.y >= pictureBottom + 8, "under the picture")
            verify(text.x + texts[0].width <= picturePart.mapToItem(view, picturePart.width, 0).x + 0.5)
            // The picture part is two fifths of the width beside the gap, 16 from the left.
            fuzzyCompare(picturePart.width, QuestionLayouts.picturePartWidth(data.width, 2), 0.5)
            fuzzyCompare(picture.mapToItem(view, 0, 0).x, 16, 0.5)
        } else {
            verify(text.x >= picturePart.mapToItem(view, picturePart.width, 0).x, "right of the picture")
        }

        // The previous and next buttons stand beside the action button only in compact landscape.
        const reveal = findChild(view, "revealButton")
        const row = reveal.parent
        let navigation = 0
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if ((child.objectName === "previousButton" || child.objectName === "nextButton") && child.visible)
                ++navigation
        }
        compare(navigation, data.besideButton ? 2 : 0)
    }
}
