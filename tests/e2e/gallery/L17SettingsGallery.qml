import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.L17Settings
import Nuvra.LogbookTracking
import Nuvra.RouteMap
import Nuvra.Theme
import Nuvra.Widgets

// The sample learner's cars and companions: the settings page, a car's page with its figures, a
// companion's without drives, the car dialog with its messages, the companion dialog; the route
// map with its markers; the leaving-Austria warning.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "L17 settings gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null

    Component.onCompleted: DialogHost.root = window.contentItem

    // "l17_settings", "car_overview", "companion_overview", "car_dialog_errors",
    // "companion_dialog", "route_map", "leaving_austria".
    function show(state) {
        hide()
        if (state === "l17_settings")
            page = settingsComponent.createObject(window.contentItem)
        else if (state === "car_overview")
            page = overviewComponent.createObject(window.contentItem, { carId: "car-4d1e7b20-family" })
        else if (state === "companion_overview")
            page = overviewComponent.createObject(window.contentItem, { companionId: "comp-70a1ae53-father" })
        else if (state === "route_map")
            page = mapComponent.createObject(window.contentItem)
        else {
            page = settingsComponent.createObject(window.contentItem)
            if (state === "car_dialog_errors") {
                const dialog = L17Dialogs.showCarPersistDialog("", null)
                Qt.callLater(() => dialog.controller.save())
            } else if (state === "companion_dialog") {
                L17Dialogs.showCompanionPersistDialog("comp-70a1ae53-father", null)
            } else if (state === "leaving_austria") {
                TrackingDialogs.leavingAustriaRequested(0)
            }
        }
    }

    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
        if (page)
            page.destroy()
        page = null
    }

    Component {
        id: settingsComponent
        L17SettingsTab { anchors.fill: parent }
    }

    Component {
        id: overviewComponent
        CarCompanionOverviewScreen { anchors.fill: parent }
    }

    Component {
        id: mapComponent
        Item {
            anchors.fill: parent
            MapScreen {
                x: 40; y: 40
                width: Math.min(720, parent.width - 80)
                height: 200
                fitBounds: true
                showMarkers: true
                polylines: [{
                    points: [Qt.point(47.0707, 15.4395), Qt.point(47.0765, 15.4410), Qt.point(47.0800, 15.4330),
                             Qt.point(47.0745, 15.4220), Qt.point(47.0660, 15.4250), Qt.point(47.0625, 15.4360)],
                    color: Theme.colors.primary, width: 5
                }]
            }
        }
    }

    LogbookTrackingDialogHost {}
}
