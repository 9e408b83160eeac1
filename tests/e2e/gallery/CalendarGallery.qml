import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.CalendarExport
import Nuvra.Teacher

// The calendars over the sample back-end's employee: the own calendar, the people search, a
// colleague's and a learner's compact calendar, and the learner's calendar export.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Calendar gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null
    property var dialog: null

    // "calendar_day", "calendar_week", "people_search", "colleague_schedule", "colleague_month",
    // "colleague_week", "student_schedule", "student_view", "user_cards", "calendar_export".
    function show(state) {
        hide()
        if (state === "calendar_day" || state === "calendar_week") {
            page = tabComponent.createObject(window.contentItem)
            if (state === "calendar_week")
                findByName(page, "employeeCalendar").controller.view = "week"
        } else if (state === "people_search") {
            page = searchComponent.createObject(window.contentItem)
        } else if (state.startsWith("colleague")) {
            page = colleagueComponent.createObject(window.contentItem)
            findByName(page, "colleagueCalendar").controller.view = state.substring("colleague_".length)
        } else if (state === "student_schedule") {
            page = studentComponent.createObject(window.contentItem)
        } else if (state === "student_view") {
            page = studentViewComponent.createObject(window.contentItem)
        } else if (state === "user_cards") {
            page = cardsComponent.createObject(window.contentItem)
        } else if (state === "calendar_export") {
            dialog = exportComponent.createObject(window.contentItem)
            dialog.open()
        }
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function hide() {
        if (page)
            page.destroy()
        page = null
        if (dialog)
            dialog.destroy()
        dialog = null
    }

    Component {
        id: tabComponent
        EmployeeAppointmentsTab { anchors.fill: parent }
    }
    Component {
        id: searchComponent
        TeacherAppointmentSearch { anchors.fill: parent }
    }
    Component {
        id: colleagueComponent
        TeacherAppointmentView {
            anchors.fill: parent
            employeeId: "e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852"
            fullName: "Katharina Beispielhofer"
        }
    }
    Component {
        id: studentComponent
        TeacherStudentAppointmentView {
            anchors.fill: parent
            studentId: "s-sample-011"
            fullName: "Klara Gruber"
        }
    }
    Component {
        id: studentViewComponent
        StudentView { anchors.fill: parent; studentId: "s-sample-011" }
    }
    Component {
        id: cardsComponent
        Column {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            UserCard { width: Math.min(parent.width, 480); name: "Lena Muster"; subtitle: "Klasse B" }
            StudentCard { width: Math.min(parent.width, 480); name: "Klara Gruber"; subtitle: "14.03.2009, +43 660 555 1010" }
            OldUserCard { width: Math.min(parent.width, 480); name: "Jonas Beispiel"; subtitle: " " }
        }
    }
    Component {
        id: exportComponent
        CalendarExportDialog {}
    }
}
