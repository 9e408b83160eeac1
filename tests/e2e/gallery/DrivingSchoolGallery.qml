import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.DrivingSchoolTab
import Nuvra.Theme

// The sample learner's education: the tab while loading and after a failure, its four sub-tabs,
// the pages of a driving lesson (with its track), a course lesson, an exam and a deadline, and
// the page of curriculum B.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Driving-school gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null
    readonly property var tabs: ({ appointments: 0, todos: 1, practice: 2, theory: 3 })
    readonly property var kinds: ({ driving_lesson: "drivingLesson", course_lesson: "courseLesson", exam: "exam",
                                    deadline: "mpa" })

    // The record of the first appointment of the kind (the first with a track for a lesson).
    function recordOf(kind) {
        const probe = probeComponent.createObject(window)
        let found = null
        for (let row = 0; row < appointments.calendar.count && !found; ++row) {
            probe.record = appointments.calendar.detail(row)
            if (probe.kind === kind && (kind !== "drivingLesson" || probe.showTrack))
                found = probe.record
        }
        probe.destroy()
        return found
    }

    function show(state) {
        hide()
        if (state in tabs) {
            page = tabComponent.createObject(window.contentItem)
            page.controller.currentIndex = tabs[state]
        } else if (state in kinds) {
            page = detailComponent.createObject(window.contentItem, { record: recordOf(kinds[state]) })
        } else if (state === "curriculum") {
            page = curriculumComponent.createObject(window.contentItem)
        } else {
            page = tabComponent.createObject(window.contentItem)
        }
    }

    function hide() {
        if (page)
            page.destroy()
        page = null
    }

    StudentAppointmentsController { id: appointments }

    Component {
        id: probeComponent
        AppointmentDetailController {}
    }

    Component {
        id: tabComponent
        DrivingSchoolTab { anchors.fill: parent }
    }

    Component {
        id: detailComponent
        AppointmentDetailScreen { anchors.fill: parent }
    }

    Component {
        id: curriculumComponent
        StudentCurriculumScreen { anchors.fill: parent; curriculumId: 2 }
    }
}
