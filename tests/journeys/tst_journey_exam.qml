import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A learner of the sample school opens the exam, keeps GW and B, is advised to practise first,
// takes the simulated exam anyway and sees its result.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyExam"
        appItem: app
        journey: "exam"

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 5000, objectName)
            return page
        }

        function dialogTitled(title: string): var {
            tryVerify(() => DialogHost.top && DialogHost.top.opened && DialogHost.top.title === title, 5000, title)
            return DialogHost.top
        }

        function test_takeASimulatedExam() {
            verify(Journey.loadLearner())
            // The home page's "exam" entry.
            AppNavigator.push("ExamModelsSelection", { preselect: true })
            const selection = topPage("examModelsSelection")
            compare(selection.controller.title, "2 Module ausgewählt")
            compare(findChild(selection, "examModelCard0").selected, true)   // GW
            compare(findChild(selection, "examModelCard1").selected, true)   // B
            compare(findChild(selection, "examModelCard2").selected, false)  // A
            shoot("01_selection")

            mouseClick(findChild(selection, "startExamButton"))
            const warning = dialogTitled("Lerne vorher noch etwas!")
            verify(findChild(warning.contentItem, "bannerText").text.startsWith("Du hast bisher "))
            shoot("02_practice_warning")
            mouseClick(findChild(warning.contentItem, "bannerSecondaryButton"))  // "Trotzdem prüfen"

            const choice = dialogTitled("Wie möchtest du dein Geschick prüfen?")
            shoot("03_mode_choice")
            mouseClick(findChild(choice.contentItem, "nativeOption0"))  // "Simulierte Prüfung"

            let route = null
            tryVerify(() => {
                const top = app.navigator.currentItem
                if (!top || RootNavigator.pageOf(top.routeId) !== "QuestionScreen")
                    return false
                route = RootNavigator.propertiesOf(top.routeId)
                return true
            }, 5000, "the question route")
            compare(route.mode, "nuvraExam")
            compare(route.examModelIds, [10, 11])
            compare(route.shuffle, true)
            compare(route.reorder, true)
            compare(route.learningSessionType, "simulated_exam")
            compare(route.currentTry, 0)
            compare(Journey.mainQuestions(route.questions), 10 + 7)  // GW's and B's quotas
            verify(Journey.additionalQuestionsBehindTheirMain(route.questions))
            shoot("04_question_route")

            // The question screen closes with a result.
            AppNavigator.pushReplacement("QuestionResultScreen", {
                resultData: Journey.resultOf(route.questions), exam: true, finishedSession: true,
                examModels: route.examModels, currentTry: 0
            })
            const result = topPage("questionResultScreen")
            compare(result.controller.title, "Resultate")
            verify(result.controller.summaryText.startsWith("Bei einer echten Prüfung hättest du "))
            compare(result.controller.moduleCards.rowCount(), 2)
            // One wrong answer of the exam: it is passed, and the page shows it.
            compare(findChild(result, "resultHeadline").text, "Bestanden")
            compare(findChild(result, "appBarTitle").text, "Resultate")
            shoot("05_result")
            verifyResultAtItsTop(result)
        }
    }
}
