import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Widgets

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: page
        Page { header: SimpleAppBar { title: "Seite" } }
    }
    // A navigator view publishes its navigator; this one records the pops it is asked for.
    QtObject {
        id: fakeNavigator
        property int depth: 1
        property int pops: 0
        function pop() { pops++; return depth > 1 }
    }
    StackView { id: stack; anchors.fill: parent; readonly property var navigatorModel: fakeNavigator }
    Component { id: captionComponent; WindowCaption {} }
    // A centred title beside four actions, as the question search has it.
    Component {
        id: centredBarComponent
        SimpleAppBar {
            title: "Frage suchen"
            centerTitle: true
            actions: [ToolButton { text: "1" }, ToolButton { text: "2" }, ToolButton { text: "3" }, ToolButton { text: "4" }]
        }
    }
    Component {
        id: backComponent
        DesktopCloseAction { property int runs: 0; backAction: () => runs++ }
    }

    TestCase {
        name: "SimpleAppBar"
        when: windowShown

        function cleanup() {
            stack.clear(StackView.Immediate)
            fakeNavigator.depth = 1
            fakeNavigator.pops = 0
        }

        function test_backArrowOnlyWhenThePageCanBeLeft_data() {
            return [
                { tag: "arrow", leave: back => mouseClick(back) },
                { tag: "Esc", leave: () => keyClick(Qt.Key_Escape) },
            ]
        }

        // The arrow asks the navigator; the stack changes only when the navigator tells it to.
        function test_backArrowOnlyWhenThePageCanBeLeft(data) {
            const shown = stack.push(page, {}, StackView.Immediate)
            const back = findChild(shown.header, "desktopCloseAction")
            verify(!back.visible)
            keyClick(Qt.Key_Escape)
            compare(fakeNavigator.pops, 0)
            fakeNavigator.depth = 2
            verify(back.visible)
            data.leave(back)
            compare(fakeNavigator.pops, 1)
            compare(stack.depth, 1)
        }

        function test_ownBackActionRunsInsteadOfPopping() {
            fakeNavigator.depth = 2
            const back = createTemporaryObject(backComponent, root, { navigator: fakeNavigator })
            mouseClick(back)
            compare(back.runs, 1)
            compare(fakeNavigator.pops, 0)
        }

        function test_examModeLeavesOutWindowButtonsAndDragArea() {
            const shown = stack.push(page, {}, StackView.Immediate)
            const bar = shown.header
            verify(findChild(bar, "windowButtons").visible)
            verify(findChild(bar, "windowDragArea").enabled)
            bar.examMode = true
            verify(!findChild(bar, "windowButtons").visible)
            verify(!findChild(bar, "windowDragArea").enabled)
            // the gap stays the last thing at the right edge
            const gap = findChild(bar, "actionGap")
            tryVerify(() => gap.mapToItem(bar, gap.width, 0).x === bar.width)
        }

        function test_centredTitleStaysClearOfTheActions_data() {
            return [
                { tag: "wide", width: 1000, centred: true },
                { tag: "narrow", width: 420, centred: false },
            ]
        }

        // Where a centred title has no room between the trailing actions, it moves after the back
        // arrow and elides there, but never lies under the actions or the window buttons.
        function test_centredTitleStaysClearOfTheActions(data) {
            const bar = createTemporaryObject(centredBarComponent, root, { width: data.width })
            const title = findChild(bar, "appBarTitle")
            const actions = findChild(bar, "actionGap").parent
            waitForRendering(bar)
            verify(title.width >= 0 && title.x >= 0)
            verify(title.x + title.width <= actions.x, `title at ${title.x} to ${title.x + title.width}, actions from ${actions.x}`)
            compare(Math.abs(title.x + title.width / 2 - bar.width / 2) < 1, data.centred)
        }

        function test_middleButtonFollowsTheMaximisedState() {
            const caption = createTemporaryObject(captionComponent, root, { maximized: false })
            verify(findChild(caption, "maximizeButton"))
            caption.maximized = true
            verify(findChild(caption, "restoreButton"))
            verify(!findChild(caption, "maximizeButton"))
        }

        function test_windows11StyleFromTheVersionText() {
            const caption = createTemporaryObject(captionComponent, root, { operatingSystemVersion: "Windows 10 (Build 22000)" })
            verify(caption.win11)
            caption.operatingSystemVersion = "Windows 11 (Build 21999)"
            verify(!caption.win11)
            caption.buttonColors = { icon: ["white", "white", "white"], background: ["white", "white"] }
            verify(caption.dark, "white icons take the dark schemes")
            compare(caption.win11Colors(true).background[1], Qt.rgba(0xC4 / 255, 0x2B / 255, 0x1C / 255, 1))
        }

        function test_captionButtonReleasedOutsideDoesNothing() {
            const caption = createTemporaryObject(captionComponent, root, { maximized: false })
            const button = findChild(caption, "minimizeButton")
            let runs = 0
            button.activated.connect(() => runs++)
            mousePress(button, 10, 10)
            verify(button.pressed)
            mouseMove(button, 200, 200)
            mouseRelease(button, 200, 200)
            verify(!button.pressed)
            compare(runs, 0)
            mouseClick(button)
            compare(runs, 1)
        }
    }
}
