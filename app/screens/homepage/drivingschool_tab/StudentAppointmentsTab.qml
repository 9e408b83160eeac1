import QtQuick
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// "Termine": the appointment list under the pull to refresh, which reloads the education view
// and the learner together.
Item {
    id: page
    objectName: "studentAppointmentsTab"

    // Whether this sub-tab is the one shown (F5 refreshes only that one).
    property bool active: true
    readonly property alias controller: controller

    StudentAppointmentsController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    EducationCalendar {
        id: calendar
        objectName: "educationCalendar"
        anchors.fill: parent
        visible: controller.error === ""
        model: controller.calendar
    }

    PullToRefresh {
        objectName: "appointmentsRefresh"
        anchors.fill: calendar
        flickable: calendar.list
        visible: calendar.visible
        active: page.active
        refreshing: controller.busy
        onRefresh: controller.refresh()
    }
}
