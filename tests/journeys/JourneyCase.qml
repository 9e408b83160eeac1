import QtQuick
import QtTest
import Checks
import Nuvra.WidgetSupport

// What every journey's steps share: a picture per step that must show the page (not a blank
// one) and the window's caption buttons, and no QML warning but Qt's harmless ones.
TestCase {
    // The item the pictures show (the whole program's), and the folder of the journey's pictures.
    property Item appItem
    property string journey
    // Every page's app bar carries the window buttons (on an exam station none does).
    property bool captionExpected: true

    when: windowShown

    // A case that has an init() of its own calls this first.
    function watchQmlWarnings() {
        failOnWarning(new RegExp(Checks.failingQmlWarningPattern()))
        const early = Checks.takeQmlWarnings()
        verify(early.length === 0, "QML warnings before the step:\n" + early.join("\n"))
    }

    function init() {
        watchQmlWarnings()
    }

    // The first item of that name under `root` that is shown (a list may hold hidden ones of
    // the same name), or null.
    function findShown(root: Item, name: string): var {
        if (!root || !root.visible)
            return null
        if (root.objectName === name && root.width > 0 && root.height > 0)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = findShown(root.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // Turns the wheel over the list that holds the item until the item shows whole in it, as a
    // user brings a row below the fold into view.
    function wheelTo(item: Item) {
        let flick = item.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        verify(flick, "a list around the item")
        const shownWhole = () => {
            const top = item.mapToItem(flick, 0, 0).y
            return top >= 0 && top + item.height <= flick.height
        }
        for (let turn = 0; turn < 60 && !shownWhole(); ++turn) {
            const below = item.mapToItem(flick, 0, 0).y > 0
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, below ? -120 : 120)
            tryVerify(() => !flick.moving, 2000)
        }
        verify(shownWhole(), "the wheel brought it into view")
    }

    // A result page (after its shot, when it has come to rest) stands at its top: the list at
    // its start and the verdict in view.
    function verifyResultAtItsTop(result: Item) {
        const list = findChild(result, "overviewList")
        compare(list.contentY, list.originY, "the result's list at its start")
        const headline = findChild(result, "resultHeadline")
        verify(headline.mapToItem(list, 0, 0).y >= 0, "the verdict in view")
    }

    function shoot(name: string) {
        const problem = Checks.shoot(appItem, Checks.artifact(journey, name),
                                    captionExpected && !Widgets.examActivated)
        verify(problem === "", name + ": " + problem)
    }
}
