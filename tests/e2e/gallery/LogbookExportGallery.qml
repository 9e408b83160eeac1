import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.LogbookExport
import Nuvra.Theme
import Nuvra.TrackScreens
import Nuvra.Widgets

// The logbook export dialog over a bare page, its kind chosen and a value ticked, and the
// 1000-km page.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Logbook export gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property var shown: null
    readonly property var kinds: ({ "export_all": 0, "export_logbook_list": 1, "export_companion": 2,
                                    "export_car": 3, "export_car_none": 3 })

    Component.onCompleted: DialogHost.root = window.contentItem

    // "export_all", "export_logbook_list", "export_companion", "export_car", "export_car_none",
    // "milestone_all", "milestone_one", "milestone_none".
    function show(state) {
        hide()
        if (state.startsWith("milestone")) {
            shown = milestoneComponent.createObject(window.contentItem)
            return
        }
        shown = Dialogs.open(ExportDialogs.exportDialog, {})
        shown.controller.selectedType = kinds[state]
        if (kinds[state] > 0 && shown.controller.values.rowCount() > 0)
            shown.controller.toggle(0)
    }

    function hide() {
        if (shown) {
            if (shown.close)
                shown.close()
            shown.destroy()
        }
        shown = null
    }

    Component {
        id: milestoneComponent
        FinishedListScreen { anchors.fill: parent }
    }
}
