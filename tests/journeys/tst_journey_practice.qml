import QtQuick
import QtQuick.Controls
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// From the home page by clicks and keys: module "B" in the drawer, the topic "Fahrphysik", "Üben",
// every question answered by keys (the first one wrongly; the keys still answer after a hint's
// dialog), the result at its top in front of the topic's
// page, the wrong questions practised again, and back: the first result is gone, the module page
// takes clicks, and the window still draws after two resizes.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyPractice"
        appItem: app
        journey: "practice"

        readonly property int correctRole: 260  // AnswerBoxes' CorrectRole

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function rootTop(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 5000, objectName + " on the root navigator")
            tryCompare(app.navigator, "busy", false)
            return page
        }

        // The page on top of the home page's own navigator (a grown card gives its page).
        function nestedTop(nested, objectName: string): var {
            let page = null
            tryVerify(() => {
                let top = nested.currentItem ? nested.currentItem.pageItem : null
                if (top && top.completed !== undefined)
                    top = top.completed ? top.page : null
                page = top && top.objectName === objectName ? top : null
                return page !== null
            }, 5000, objectName + " in the home page")
            tryCompare(nested, "busy", false)
            return page
        }

        // Scrolls the flickable around the item until the item is inside it, as the wheel would.
        function reveal(item) {
            let flick = item.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            if (!flick)
                return
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            // A list's header may lie above its origin.
            flick.contentY = Math.max(flick.originY, Math.min(top - 16, flick.originY + flick.contentHeight - flick.height))
            verify(Journey.settle(app))
        }

        function currentView(screen): var {
            let view = null
            tryVerify(() => {
                view = findChild(screen, "questionView")
                return view !== null && view.index === screen.controller.currentPage && view.activeFocus
            }, 5000, "the current page, with the keys")
            return view
        }

        // The position of the first answer that is right (or wrong) on the page.
        function answerPosition(view, right: bool): int {
            const boxes = view.controller.answers
            for (let row = 0; row < boxes.rowCount(); ++row) {
                if (boxes.data(boxes.index(row, 0), correctRole) === right)
                    return row
            }
            return -1
        }

        // Every page by keys: the chosen answer's number, Space to check, Space to go on.
        property int hints: 0

        function answerAll(screen, firstWrong: bool) {
            const count = screen.controller.pageCount
            for (let page = 0; page < count; ++page) {
                tryCompare(screen.controller, "currentPage", page)
                const view = currentView(screen)
                const position = answerPosition(view, !(firstWrong && page === 0))
                verify(position >= 0)
                const hint = findChild(view, "hintButton")
                if (hint && hint.visible) {
                    // The hint's dialog, closed by "Verstanden": the page takes the keys again.
                    mouseClick(hint)
                    tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000, "the hint")
                    compare(DialogHost.top.title, "Hinweis")
                    shoot(firstWrong ? "04b_hint" : "08b_hint")
                    closeTopDialog("bannerPrimaryButton")
                    hints += 1
                    // A key pressed while the dialog still ends its closing goes to the dialog.
                    tryVerify(() => view.activeFocus, 3000, "the page takes the keys again")
                }
                keyClick(Qt.Key_1 + position)
                tryVerify(() => view.controller.anySelected)
                keyClick(Qt.Key_Space)
                tryVerify(() => view.controller.revealed)
                if (page === 0)
                    shoot(firstWrong ? "05_checked_wrong" : "09_retry_checked")
                keyClick(Qt.Key_Space)
            }
        }

        function test_practiseATopicAndItsWrongQuestions() {
            verify(Journey.loadLearner())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            const home = rootTop("homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")
            const nested = findChild(home, "homeNavigator")
            shoot("01_home")

            // The drawer: module "B".
            const entry = findChild(home, "drawerEntry_examModel_11")
            verify(entry && entry.visible)
            mouseClick(entry)
            let module = null
            tryVerify(() => (module = findChild(home, "examModelScreen")) !== null && module.visible
                      && module.controller.examModelId === 11, 5000, "module B")
            shoot("02_module_b")

            // The topic card "Fahrphysik" grows into its page within the home page's column.
            let topics = null
            tryVerify(() => (topics = findChild(home, "topicsCard")) !== null && topics.controller.topics.count > 1, 5000)
            tryCompare(findChild(topics, "topicGridSwitcher"), "animating", false)
            let card = null
            for (let index = 0; index < topics.controller.topics.count && !card; ++index) {
                const candidate = findChild(topics, "topicCard" + index)
                if (candidate && candidate.title === "Fahrphysik")
                    card = candidate
            }
            verify(card, "the topic Fahrphysik")
            reveal(card)
            mouseClick(card)
            const overview = nestedTop(nested, "questionOverviewScreen")
            compare(app.navigator.depth, 1, "nothing above the home page")
            compare(nested.currentItem.width, nested.width)
            const topicPage = nested.currentItem
            shoot("03_topic_page")

            // "Üben": the question screen over the whole window; every page takes the keys.
            mouseClick(findChild(overview, "question_overview_learn_action_button"))
            let screen = rootTop("questionScreen")
            tryVerify(() => screen.controller.hasSession, 5000, "the session is announced")
            shoot("04_first_question")
            answerAll(screen, true)
            verify(hints > 0, "a question of the topic has a hint")

            // The result stands above the topic's page in the home page; back leads to that page.
            const result = nestedTop(nested, "questionResultScreen")
            rootTop("homePage")
            compare(nested.depth, 3)
            compare(nested.get(1), topicPage)
            compare(result.controller.wrongCount, 1)
            shoot("06_result_in_front")
            verifyResultAtItsTop(result)

            // The wrong answer's card, opened: the choice against the solution.
            const reviewList = findChild(result, "overviewList")
            let wrongCard = null
            tryVerify(() => (wrongCard = findChild(reviewList, "overviewCard0")) !== null, 5000, "the first card")
            verify(Qt.colorEqual(wrongCard.tintColor, "#20FF3B30"), "tinted red")
            reveal(wrongCard)
            mouseClick(findChild(wrongCard, "overviewCardHeader"))
            tryVerify(() => wrongCard.open && findChild(wrongCard, "overviewCardAnswers").height > 40, 3000, "opened")
            const chosen = wrongCard.boxes.filter(box => box.selected)
            compare(chosen.length, 1)
            verify(!chosen[0].correct, "the chosen answer is the wrong one")
            verify(wrongCard.boxes.some(box => box.correct && !box.selected), "the right one is shown beside it")
            verify(Journey.settle(app))
            shoot("07_wrong_answer_reviewed")

            // A search over the result: the wrong question by a word of its text.
            const field = findChild(result, "question_overview_search_bar")
            reveal(field)
            mouseClick(field)
            tryVerify(() => field.activeFocus, 3000, "the search field takes the keys")
            const word = wrongCard.text.split(" ").find(part => part.length > 5).replace(/[^\p{L}]/gu, "")
            for (const letter of word)
                keyClick(letter)
            const search = findChild(result, "resultSearch").controller
            tryCompare(search, "searchText", word)
            verify(search.listedCount >= 1 && search.listedCount < result.controller.questions.rowCount())
            shoot("07b_result_searched")
            for (let i = 0; i < word.length; ++i)
                keyClick(Qt.Key_Backspace)
            tryCompare(search, "searchText", "")

            // The wrong questions again: the home page's navigator goes back to its first page.
            const wrong = findChild(result, "wrongQuestionsButton")
            verify(wrong.visible)
            mouseClick(wrong)
            screen = rootTop("questionScreen")
            compare(screen.controller.pageCount, 1)
            tryCompare(nested, "depth", 1)
            shoot("08_retry")
            answerAll(screen, false)

            const second = nestedTop(nested, "questionResultScreen")
            compare(second.controller.wrongCount, 0)
            compare(nested.depth, 2, "the first result is gone")
            shoot("10_second_result")
            verifyResultAtItsTop(second)

            // Back: the module page, which takes clicks again.
            mouseClick(findChild(second, "desktopCloseAction"))
            tryCompare(nested, "depth", 1)
            tryCompare(nested, "busy", false)
            tryVerify(() => (module = findChild(home, "examModelScreen")) !== null && module.visible, 3000, "the module page")
            tryVerify(() => (topics = findChild(home, "topicsCard")) !== null && topics.controller.topics.count > 1, 5000)
            tryCompare(findChild(topics, "topicGridSwitcher"), "animating", false)
            let again = null
            for (let index = 0; index < topics.controller.topics.count && !again; ++index) {
                const candidate = findChild(topics, "topicCard" + index)
                if (candidate && candidate.title === "Fahrphysik")
                    again = candidate
            }
            reveal(again)
            mouseClick(again)
            const reopened = nestedTop(nested, "questionOverviewScreen")
            shoot("11_topic_page_again")

            // Two resizes: the page is laid out and drawn again each time.
            for (const width of [900, 1280]) {
                host.width = width
                tryCompare(reopened, "width", nested.width)
                verify(Journey.settle(app))
                const list = findChild(reopened, "overviewList")
                tryVerify(() => list.count > 0 && findChild(list, "overviewCard0") !== null, 5000, "the cards drawn")
            }
            shoot("12_resized")
        }
    }
}
