import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Question

// The exam selection and the result page, each state shown by the harness with the page's
// properties; some states then open the page's dialog.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Exam gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property string page: ""
    property var pageProperties: ({})

    Component.onCompleted: DialogHost.root = window.contentItem

    function show(state: string, properties: var) {
        window.pageProperties = properties
        window.page = state.startsWith("result") ? "result" : "selection"
        const item = loader.item
        switch (state) {
        case "selection_warning":
        case "selection_mode_dialog":
            return item.controller.start()
        case "result_limit":
            return item.controller.retry()
        }
    }

    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
        window.page = ""
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: window.page === "selection" ? selection : window.page === "result" ? result : null
    }

    Component {
        id: selection
        ExamModelsSelection { preselect: true }
    }
    Component {
        id: result
        QuestionResultScreen {
            resultData: window.pageProperties.resultData
            exam: window.pageProperties.exam ?? false
            finishedSession: true
            examModels: window.pageProperties.examModels
            currentTry: window.pageProperties.currentTry ?? 0
        }
    }
}
