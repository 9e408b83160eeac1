import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.QuestionOverview
import Nuvra.Theme

// The question overview over the sample learner's catalogue: every question, a search with an
// opened card, a topic with its grade cards, the empty marked questions and an exam result.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Overview gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            const inContent = find(item.contentItem, name)
            if (inContent)
                return inContent
        }
        return null
    }

    // properties: the page's inputs; search: typed into the search field; expand: the rows to open.
    function show(kind: string, properties: var, search: string, expand: var) {
        hide()
        const component = kind === "saved" ? savedComponent : kind === "result" ? resultComponent : overviewComponent
        page = component.createObject(window.contentItem, properties)
        if (search.length > 0) {
            const field = find(page, "question_overview_search_bar")
            if (field)
                field.text = search
        }
        for (let i = 0; i < expand.length; ++i)
            page.controller.setExpanded(expand[i], true)
    }

    function hide() {
        if (page)
            page.destroy()
        page = null
    }

    Component {
        id: overviewComponent
        QuestionOverviewScreen { anchors.fill: parent }
    }
    Component {
        id: savedComponent
        SavedQuestionOverviewScreen { anchors.fill: parent }
    }
    Component {
        id: resultComponent
        SearchScreen { anchors.fill: parent }
    }
}
