import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Questions
import Nuvra.QuestionOverview
import Nuvra.Testing

// The question overview over the sample learner's catalogue: the cards, the search field, the
// expansion buttons, the practice button and the bookmark.
TestCase {
    id: testCase
    name: "QuestionOverview"
    width: 1280
    height: 800
    when: windowShown
    visible: true

    Component {
        id: overviewComponent
        QuestionOverviewScreen { width: 1280; height: 800 }
    }
    Component {
        id: savedComponent
        SavedQuestionOverviewScreen { width: 1280; height: 800 }
    }
    Component {
        id: bookmarkComponent
        SavedQuestionIconButton {}
    }

    function initTestCase() {
        SampleLearner.load([])
        tryCompare(SampleLearner, "loaded", true, 15000)
    }

    function test_searchExpandAndCollapse() {
        const page = createTemporaryObject(overviewComponent, testCase, { title: "Frage suchen", source: "all",
                                                                          sort: "questionNrAsc" })
        verify(page)
        const controller = page.controller
        verify(controller.listedCount > 0)
        tryVerify(() => findChild(page, "overviewCard0") !== null)
        verify(findChild(page, "question_overview_learn_action_button").visible)
        const all = controller.listedCount

        const field = findChild(page, "question_overview_search_bar")
        verify(field)
        field.text = "zusatzfrage"
        verify(controller.listedCount < all)
        const expand = findChild(page, "expandAll")
        const collapse = findChild(page, "collapseAll")
        compare(collapse.enabled, false)
        mouseClick(expand)
        compare(expand.enabled, false)
        compare(collapse.enabled, true)
        tryVerify(() => findChild(page, "overviewCard0").open)
        mouseClick(collapse)
        tryVerify(() => !findChild(page, "overviewCard0").open)

        // A tap on a card's header opens it and tells the list.
        mouseClick(findChild(findChild(page, "overviewCard0"), "overviewCardHeader"))
        compare(collapse.enabled, true)
        field.text = ""
        compare(controller.listedCount, all)
        compare(collapse.enabled, false)
    }

    function test_theMarkedQuestionsAreTakenWhenThePageOpens() {
        const page = createTemporaryObject(savedComponent, testCase)
        verify(page)
        const marked = page.controller.sourceCount
        compare(findChild(page, "question_overview_learn_action_button").visible, marked > 0)
        compare(findChild(page, "expandAll").enabled, page.controller.listedCount > 0)
        compare(findChild(page, "collapseAll").enabled, false)
    }

    function test_theBookmarkFollowsTheMarkAtOnce() {
        const overview = createTemporaryObject(overviewComponent, testCase, { source: "all" })
        const first = overview.controller.questions.data(overview.controller.questions.index(0, 0), 257)
        verify(first > 0)
        const button = createTemporaryObject(bookmarkComponent, testCase, { questionId: first, width: 48, height: 48 })
        verify(button)
        const saved = button.controller.saved
        mouseClick(button)
        compare(button.controller.saved, !saved)
        tryCompare(button.controller, "busy", false)
    }
}
