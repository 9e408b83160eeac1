import QtQuick
import QtQuick.Controls
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Question
import Nuvra.Widgets

// The sample learner learns one topic by mouse and keys (a skip, a font change, a reading) up
// to the result; then she takes a one-model simulated exam, where a skipped page comes back.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyLearn"
        appItem: app
        journey: "learn"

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

        // The page's button, scrolled into view: the content's larger text on a wide window can
        // push it below the column's edge.
        function revealButton(view): var {
            const button = findChild(view, "revealButton")
            let flick = button.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            if (flick) {
                const bottom = button.mapToItem(flick.contentItem, 0, button.height).y
                flick.contentY = Math.max(0, Math.min(bottom + 8 - flick.height, flick.contentHeight - flick.height))
            }
            return button
        }

        // Escape closes the app bar's menu; nothing under it takes a click before it is gone.
        function closeMenu(cardItem: string) {
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(Overlay.overlay, cardItem) === null, 5000, cardItem + " closed")
        }

        function test_1_learnATopic() {
            verify(Journey.loadLearner())
            Journey.clearRequests()
            const ids = Journey.topicQuestionIds(204)
            verify(ids.length > 3)
            AppNavigator.pushNamed("NavigationRoute.question", ids)
            const screen = topPage("questionScreen")
            tryVerify(() => screen.controller.hasSession, 5000, "the session is announced")
            const count = screen.controller.pageCount
            shoot("01_first_question")

            // A skip with the button.
            let view = currentView(screen)
            compare(findChild(view, "revealButton").text, "Überspringen")
            mouseClick(revealButton(view))
            tryCompare(screen.controller, "currentPage", 1)

            // Keys: the first answer, the check, then on.
            view = currentView(screen)
            keyClick(Qt.Key_1)
            compare(findChild(view, "revealButton").text, "Überprüfen")
            keyClick(Qt.Key_Space)
            tryVerify(() => view.controller.revealed)
            shoot("02_checked_by_keys")
            keyClick(Qt.Key_Space)
            tryCompare(screen.controller, "currentPage", 2)

            // A font change from the app bar's menu.
            mouseClick(findChild(screen, "fontMenu"))
            let slider = null
            tryVerify(() => (slider = findChild(Overlay.overlay, "fontSizeSlider")) !== null, 5000, "the font card")
            mouseClick(slider, slider.width - 4, slider.height / 2)
            tryVerify(() => QuestionPreferences.fontScale > 1.3, 5000, "the larger font")
            shoot("03_font_menu")
            closeMenu("fontSizeSlider")

            // Reading aloud: switched on, then the question read.
            mouseClick(findChild(screen, "readingMenu"))
            let ttsSwitch = null
            tryVerify(() => (ttsSwitch = findChild(Overlay.overlay, "ttsSwitch")) !== null, 5000, "the reading card")
            if (!ttsSwitch.checked)
                mouseClick(ttsSwitch)
            tryVerify(() => QuestionPreferences.readingAloud, 5000, "reading aloud on")
            closeMenu("ttsSwitch")
            view = currentView(screen)
            const readButton = findChild(view, "readQuestion")
            tryVerify(() => readButton.visible)
            mouseClick(readButton)
            tryVerify(() => Journey.requestJson("POST", "/text-to-speech").length === 1, 5000, "the reading's request")
            shoot("04_reading")

            // The remaining pages: the first answer by mouse, the check and the next page by keys, as
            // the button lies below the window's edge on this layout.
            QuestionPreferences.setFontScale(1)
            for (let page = 2; page < count; ++page) {
                tryCompare(screen.controller, "currentPage", page)
                view = currentView(screen)
                mouseClick(findChild(view, "answerBox0").children[0])
                tryCompare(findChild(view, "revealButton"), "text", "Überprüfen")
                keyClick(Qt.Key_Space)
                tryVerify(() => view.controller.revealed)
                keyClick(Qt.Key_Space)
            }

            const result = topPage("questionResultScreen")
            verify(!result.exam)
            shoot("05_result")

            const sessions = Journey.requestJson("POST", "/v2/student/learning-session")
            compare(sessions.length, 1)
            compare(sessions[0].type, "learning")
            compare(sessions[0].questions.length, 0)
            const answers = Journey.requestJson("POST", "/v2/student/question/answers")
            compare(answers.length, count - 1)  // every checked page, the skipped one not
            // Each answer belongs to the session the back-end opened.
            const session = answers[0].answers[0].learning_session_id
            verify(session.startsWith("ls-"), session)
            for (const body of answers) {
                compare(body.answers.length, 1)
                compare(body.answers[0].learning_session_id, session)
            }
            tryVerify(() => Journey.requestJson("PATCH", "/v2/student/learning-session/finish/").length === 1, 5000,
                      "the session's finish")
            QuestionPreferences.setReadingAloud(false)
            QuestionPreferences.setFontScale(1)
        }

        function test_2_aSimulatedExam() {
            Journey.clearRequests()
            verify(Journey.openSimulatedExam(10))
            const screen = topPage("questionScreen")
            verify(findChild(screen, "remainingTime").text.startsWith("30:00")
                   || findChild(screen, "remainingTime").text.startsWith("29:5"))
            tryVerify(() => screen.controller.hasSession, 5000, "the session is announced")
            const count = screen.controller.pageCount
            shoot("06_exam")

            // On the desktop a simulated exam opens in the official layout. The first page skipped;
            // every other one answered by its first answer, with no right or wrong shown.
            let view = currentView(screen)
            compare(view.layout, 0)
            // A skipped main question's additional one is not offered: the skip passes it.
            const afterSkip = Journey.hasAdditionalQuestion(screen.controller.currentQuestionId) ? 2 : 1
            mouseClick(findChild(view, "officialNext"))
            tryCompare(screen.controller, "currentPage", afterSkip)
            let back = false
            for (let step = 0; step < 2 * count && !back; ++step) {
                view = currentView(screen)
                if (view.index === 0) {
                    back = true
                    break
                }
                const answer = findChild(view, "officialAnswer0")
                mouseClick(answer)
                tryVerify(() => answer.selected, 3000, "the answer ticked")
                verify(!view.controller.revealed)
                mouseClick(findChild(view, "officialNext"))
                wait(50)
            }
            verify(back, "the skipped page comes back")
            shoot("07_skipped_page_again")
        }
    }
}
