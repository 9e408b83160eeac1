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
