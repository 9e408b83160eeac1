import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Frame
import Nuvra.Homepage
import Nuvra.Theme

// The home page of the learner the sample back-end serves; the harness shows it at each size
// and theme, and once more with a catalogue without exam models.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Home gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item home: null

    // "home": the first tab ("home_offline" too, with the back-end away, and "home_undelivered",
    // with a write the server refused); "home_search": a
    // destination opened from the drawer; "home_no_modules": the goal page of a learner
    // without exam models.
    function show(state) {
        hide()
        home = homeComponent.createObject(pageHost)
        if (state === "home_search")
            home.controller.setTab("search_questions")
        else if (state === "home_no_modules")
            home.controller.setTab("goal")
    }

    function hide() {
        if (home)
            home.destroy()
        home = null
    }

    // The root view's page registry, which the home page looks for among its parents: its tabs and
    // destinations show their own pages, not their stand-ins.
    Item {
        id: pageHost
        readonly property var pages: rootPages.pages
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: offlineNotice.visible ? offlineNotice.top : parent.bottom

        RootPages { id: rootPages }
    }

    // Below the page, as the root view places it.
    OfflineNotice {
        id: offlineNotice
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Component {
        id: homeComponent
        HomePageScreen {
            anchors.fill: parent
            runsStartActions: false
        }
    }
}
