import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.GoalTab
import Nuvra.HomeWidgets
import Nuvra.LearningTab
import Nuvra.Theme

// The goal pages of the learner the sample back-end serves: the goal tab, the goal settings and
// the studied-hours card with its second view.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Goal gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null

    // "goal_tab", "exam_model", "goal_settings", "goal_chart_time", "goal_chart_answers",
    // "recommended_compact".
    function show(state) {
        hide()
        if (state === "goal_tab")
            page = tabComponent.createObject(window.contentItem)
        else if (state === "exam_model")
            page = examModelComponent.createObject(window.contentItem)
        else if (state === "goal_settings")
            page = settingsComponent.createObject(window.contentItem)
        else if (state === "recommended_compact")
            page = compactComponent.createObject(window.contentItem)
        else
            page = chartComponent.createObject(window.contentItem, { option: state === "goal_chart_answers" ? 1 : 0 })
    }

    function hide() {
        if (page)
            page.destroy()
        page = null
    }

    Component {
        id: tabComponent
        GoalTab { anchors.fill: parent }
    }

    // The sample catalogue's basic-knowledge module.
    Component {
        id: examModelComponent
        ExamModelScreen { anchors.fill: parent; examModelId: 10 }
    }

    Component {
        id: settingsComponent
        GoalSettingsTab { anchors.fill: parent }
    }

    // The recommended practice as the result screen places it.
    Component {
        id: compactComponent
        Item {
            id: compactHolder
            anchors.fill: parent
            LearnRecommendedCard {
                x: 16
                y: 16
                width: Math.min(compactHolder.width - 32, 768)
                progress: 47
                compact: true
            }
        }
    }

    Component {
        id: chartComponent
        Item {
            id: holder
            property int option: 0
            anchors.fill: parent
            DailyStudiedHours {
                id: chart
                x: 16
                y: 16
                width: Math.min(holder.width - 32, 768)
                Component.onCompleted: chart.controller.selectedOptionChange(holder.option)
            }
        }
    }
}
