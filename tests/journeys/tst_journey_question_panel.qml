import QtQuick
import QtQuick.Controls
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Question
import Nuvra.Widgets

// On a narrow upright window the sample learner moves the question's panel: by a drag that
// starts on an answer, and by taps on the picture, which grows around the tap.
Item {
    id: host
    width: 800
    height: 1000

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyQuestionPanel"
        appItem: app
        journey: "question_panel"

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 5000, objectName)
            return page
        }

        function currentView(screen): var {
            let view = null
            tryVerify(() => {
                view = findChild(screen, "questionView")
                return view !== null && view.index === screen.controller.currentPage
            }, 5000, "the current page")
            return view
        }

        function test_panel() {
            verify(Journey.loadLearner())
            AppNavigator.pushNamed("NavigationRoute.question", Journey.topicQuestionIds(201))
            const screen = topPage("questionScreen")
            tryVerify(() => screen.controller.hasSession, 5000, "the session is announced")

            // Skipped on to the first page with a picture (the button lies below the panel's edge).
            let view = currentView(screen)
            for (let page = 0; page < screen.controller.pageCount && view.controller.imageUrl.length === 0; ++page) {
                view.controller.revealClicked()
                tryCompare(screen.controller, "currentPage", page + 1)
                view = currentView(screen)
            }
            verify(view.controller.imageUrl.length > 0, "a page with a picture")
            compare(view.layout, 1)
            const state = findChild(view, "questionPanel")
            const panel = findChild(view, "answerPanel")
            // The second pass has measured the content and the panel has come to its start.
            tryVerify(() => state.layoutPasses >= 1, 5000, "the content measured")
            tryVerify(() => Math.abs(state.position - state.start) < 0.001, 5000, "at its start")
            const startHeight = panel.height
            // Its grab handle, the shared sheet handle: a bar of 30 by 5.
            const handle = findChild(panel, "panelHandle")
            verify(handle && handle.visible, "the panel's handle")
            compare(handle.children[1].width, 30)
            shoot("01_panel_at_start")

            // A drag down that starts on an answer moves the panel, locks the page swipe and ticks
            // nothing; let go, the panel snaps to a stop.
            const pages = findChild(screen, "questionPages")
            const answer = findChild(view, "answerBox0")
            const from = answer.mapToItem(host, answer.width / 2, answer.height / 2)
            mousePress(host, from.x, from.y)
            for (let step = 1; step <= 12; ++step) {
                mouseMove(host, from.x, from.y + 15 * step)
                wait(16)
            }
            verify(pages.pagingLocked, "no page swipe while the panel moves")
            verify(panel.height < startHeight - 100, "the panel follows the drag")
            mouseRelease(host, from.x, from.y + 180)
            verify(!pages.pagingLocked)
            const stops = [0, 1].concat(state.snap > 0 ? [state.snap] : [])
            tryVerify(() => stops.some(stop => Math.abs(state.position - stop) < 0.001), 5000, "snapped to a stop")
            compare(findChild(view, "revealButton").text, "Überspringen")

            // Opened, then a tap on the picture collapses the panel around the tapped point; a tap on the
            // collapsed panel's picture opens it and the picture slides back to its left edge.
            const picture = findChild(view, "panelPicture")
            if (state.position === 0) {
                mouseClick(picture, 100, 20)
                tryCompare(state, "position", 1)
            }
            mouseClick(picture, 300, 20)
            tryCompare(state, "position", 0)
            verify(state.pictureWidth > view.width, "the picture grows")
            tryCompare(picture, "contentX", Math.min(300, state.pictureWidth - view.width))
            shoot("02_picture_enlarged")
            mouseClick(picture, 300, 20)
            tryCompare(state, "position", 1)
            // The picture scrolls back with the panel's last frames.
            tryVerify(() => Math.abs(picture.contentX) < 0.5, 2000, "the picture back at its start")
        }
    }
}
