import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.LearningTab
import Nuvra.Theme

// The sample learner's module pages: module GW scrolled to its "Unterlagen", its topic list
// (also searched for "vorrang"), the file list of class B's documents and the sectioned text on
// the rules of priority.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Resources gallery"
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
        return null
    }

    // "resources_module", "topics_page", "topics_page_search", "resource_files", "resource_sections".
    function show(state) {
        hide()
        if (state === "topics_page" || state === "topics_page_search") {
            page = topicsComponent.createObject(window.contentItem)
            if (state === "topics_page_search")
                find(page, "topicSearchBar").text = "vorrang"
        } else if (state === "resources_module") {
            page = moduleComponent.createObject(window.contentItem)
            const flickable = find(page, "examModelPage")
            if (flickable)
                flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
        } else {
            page = resourceComponent.createObject(window.contentItem, {
                resourceId: state === "resource_files" ? "lr-4c9e6ab3-class-b" : "lr-1f6b3d80-priority"
            })
        }
    }

    function hide() {
        if (page)
            page.destroy()
        page = null
    }

    Component {
        id: moduleComponent
        ExamModelScreen { anchors.fill: parent; examModelId: 10 }
    }

    Component {
        id: topicsComponent
        TopicsCard {
            anchors.fill: parent
            expanded: true
            controller: ExamModelScreenController { examModelId: 10; cardColor: Theme.cardColor; light: !Theme.dark }
        }
    }

    Component {
        id: resourceComponent
        LearningResourceScreen { anchors.fill: parent }
    }
}
