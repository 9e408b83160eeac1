import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A learner of the sample school opens her goal from the home page, sets a new goal (drags the
// percentage, adds Tuesday and module A) and goes back: the goal is stored one request at a
// time, the last with the final values, and the goal card shows the new module.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyGoal"
        appItem: app
        journey: "goal"

        readonly property int answerDelayMs: 300

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_setANewGoal() {
            verify(Journey.loadLearner())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            // The catalogue choice: the sample catalogue has two versions.
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            // The goal entry is the first one for a learner with modules.
            compare(home.controller.currentTab, "goal")
            let tab = null
            tryVerify(() => (tab = findChild(home, "goalTab")) !== null, 5000)
            const card = findChild(tab, "goalCard")
            verify(card)
            compare(tab.controller.rows.count, 2)  // GW and B
            // Each module's learnt questions of its questions: a count, never above the total.
            for (let index = 0; index < tab.controller.rows.count; ++index) {
                const row = findChild(card, "goalCardRow" + index)
                const counts = findChild(row, "goalCardRowQuestions").text.match(/^(\d+) von (\d+) Fragen$/)
                verify(counts, "questions counted")
                verify(Number(counts[1]) <= Number(counts[2]) && Number(counts[2]) > 0, counts[0])
            }
            shoot("01_goal_tab")

            const navigator = findChild(home, "homeNavigator")
            mouseClick(findChild(card, "goal_tab_set_goal"))
            tryCompare(navigator, "depth", 2)
            tryCompare(navigator, "busy", false)
            compare(app.navigator.depth, 1)
            const settings = navigator.currentItem.pageItem
            compare(settings.objectName, "goalSettingsTab")
            shoot("02_settings")

            Journey.delayAnswers("PATCH", "/v2/student/goal", "student.json", answerDelayMs)
            const slider = findChild(settings, "percentageSlider")
            verify(slider)
            mousePress(slider, slider.width / 2, slider.height / 2)
            for (let x = slider.width / 2; x > slider.width / 4; x -= 10)
                mouseMove(slider, x, slider.height / 2)
            mouseRelease(slider, slider.width / 4, slider.height / 2)
            const chosen = settings.controller.percentage
            verify(chosen < 0.9)

            mouseClick(findChild(settings, "weekdayChip_tuesday"))
            const moduleA = findChild(settings, "moduleSwitch_12")
            verify(moduleA)
            mouseClick(moduleA)
            tryVerify(() => findChild(settings, "moduleSwitch_12").checked, 2000)

            // Every change is stored; a change made while a request runs waits for its answer.
            let patches = []
            tryVerify(() => {
                patches = Journey.requests("PATCH", "/v2/student/goal")
                return patches.length >= 2 && settings.controller.saving === false
            }, 10000)
            wait(answerDelayMs * 2)
            patches = Journey.requests("PATCH", "/v2/student/goal")
            for (let i = 1; i < patches.length; ++i)
                verify(patches[i].at - patches[i - 1].at >= answerDelayMs - 20, "request " + i + " waited for the answer")
            const last = patches[patches.length - 1].body
            compare(last.percentage, chosen)
            verify(last.selected_notification_weekdays.indexOf("tuesday") >= 0)
            compare(last.currently_studying_exam_model_ids, [10, 11, 12])
            shoot("03_settings_changed")

            navigator.provider.pop()
            tryCompare(navigator, "depth", 1)
            tryCompare(navigator, "busy", false)
            tryCompare(tab.controller.rows, "count", 3)
            shoot("04_goal_tab_after")
        }
    }
}
