import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Exam
import Nuvra.Theme
import Nuvra.Widgets

// The exam-computer station's screens for the exam computer the sample back-end serves; the
// harness shows each state at both sizes and themes, dialogs over the exam home.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Station gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null
    // The greeting's own page, over the exam home.
    property Item greeting: null

    Component.onCompleted: DialogHost.root = window.contentItem

    // "station_setup", "station_settings", "station_home" (also with no planned exam),
    // "station_birthday": the first card's birthday check with a date typed,
    // "station_greeting": after the right birthday, "station_password_error": a wrong password.
    function show(state: string) {
        hide()
        page = (state === "station_setup" ? setupPage : state === "station_settings" ? settingsPage : homePage)
            .createObject(window.contentItem)
        if (state === "station_birthday") {
            page.controller.openExam(0)
            // Popups live in the window's overlay, beside the page.
            findChild(window.contentItem.parent, "birthdayField").text = "02.06.2008"
        } else if (state === "station_greeting") {
            const exams = page.controller.exams
            page.controller.confirmBirthday(exams.data(exams.index(0, 0), sessionIdRole), new Date(2008, 5, 2))
            greeting = greetingPage.createObject(window.contentItem, { controller: page.controller })
        } else if (state === "station_password_error") {
            Dialogs.showPasswordDialog(null)
            const dialog = DialogHost.top
            findChild(window.contentItem.parent, "passwordField").text = "falsch"
            dialog.submitPasswordText()
        }
    }

    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
        if (greeting)
            greeting.destroy()
        greeting = null
        if (page)
            page.destroy()
        page = null
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    Component { id: setupPage; ExamSetupScreen { anchors.fill: parent } }
    Component { id: homePage; ExamHomeScreen { anchors.fill: parent } }
    Component { id: settingsPage; ExamSettingsScreen { anchors.fill: parent } }
    Component { id: greetingPage; ExamGreetingScreen { anchors.fill: parent } }
    readonly property int sessionIdRole: Qt.UserRole + 3  // PlannedExamsModel's SessionIdRole
}
