import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Question

// The question screen, shown by the harness in one mode over the given questions and brought
// into a state: open, an answer ticked, or checked.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Question gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property var screenProperties: null

    Component.onCompleted: DialogHost.root = window.contentItem

    function show(mode: string, questions: var, examModels: var, state: string) {
        window.screenProperties = { mode: mode, questions: questions, examModels: examModels, shuffle: false,
                                    reorder: false }
        const view = loader.item.currentView
        if (!view)
            return
        if (state !== "open")
            view.controller.clickedAnswer(0)
        if (state === "checked" && mode !== "officialExam")
            view.controller.revealClicked()
    }

    function hide() {
        window.screenProperties = null
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: window.screenProperties !== null
        sourceComponent: QuestionScreen {
            mode: window.screenProperties.mode
            questions: window.screenProperties.questions
            examModels: window.screenProperties.examModels
            shuffle: false
            reorder: false
        }
    }
}
