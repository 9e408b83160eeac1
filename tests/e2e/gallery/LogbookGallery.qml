import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.LogbookTab
import Nuvra.TrackScreens
import Nuvra.Theme
import Nuvra.Widgets

// The sample learner's logbook: the tab, the editor of a new drive (also after a save with
// what is missing), a drive locked by the first training drive, and the two pickers.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Logbook gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null

    // The editor's messages (what is missing) open over this window.
    Component.onCompleted: DialogHost.root = window.contentItem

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

    // "logbook_tab", "logbook_entry_new", "logbook_entry_errors", "logbook_entry_locked",
    // "logbook_date_picker", "logbook_time_picker".
    function show(state) {
        hide()
        if (state === "logbook_tab") {
            page = tabComponent.createObject(window.contentItem)
            return
        }
        page = entryComponent.createObject(window.contentItem,
                                           { entry: state === "logbook_entry_locked" ? "entry-8b01c4e1" : "" })
        if (state === "logbook_entry_errors")
            Qt.callLater(() => page.controller.save())
        else if (state === "logbook_date_picker")
            Qt.callLater(() => find(page, "logbookDate").opened())
        else if (state === "logbook_time_picker")
            Qt.callLater(() => find(page, "logbookTime").opened())
    }

    // A state's message (what is missing, the lock) closes before the next state is shown.
    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
        if (page)
            page.destroy()
        page = null
    }

    Component {
        id: tabComponent
        LogbookTab { anchors.fill: parent }
    }

    Component {
        id: entryComponent
        LogbookEntryScreen { anchors.fill: parent }
    }
}
