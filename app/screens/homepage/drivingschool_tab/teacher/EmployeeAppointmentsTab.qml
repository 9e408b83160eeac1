import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Homepage
import Nuvra.Calendar
import Nuvra.Teacher

// The employee's "Termine": the own calendar and "Suchen", which opens the people search.
// Without an employee record only the error card.
Page {
    id: page
    objectName: "employeeAppointmentsTab"

    readonly property var destination: Destinations.maybeOf(page)

    EmployeeAppointmentsController { id: controller }

    header: SimpleAppBar {
        title: !page.destination ? "" : page.destination.labelTranslated ? Intl.tr(page.destination.label)
                                                                           : page.destination.label
    }

    ErrorCard {
        objectName: "employeeMissing"
        visible: !controller.hasEmployee
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        message: "employee is null"
    }

    NuvraCalendar {
        objectName: "employeeCalendar"
        visible: controller.hasEmployee
        anchors.fill: parent
        source: controller.source
    }

    RoundButton {
        objectName: "employeeSearch"
        visible: controller.hasEmployee
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        padding: 16
        background: Rectangle { radius: 16; color: Theme.colors.primary }
        contentItem: RowLayout {
            spacing: 8
            PathIcon { size: 20; color: Theme.colors.onPrimary; path: CalendarIcons.pencil }
            Label { text: qsTr("Suchen"); color: Theme.colors.onPrimary; font: Theme.text.labelLarge.font }
        }
        onClicked: Navigation.push(page, "TeacherAppointmentSearch", {})
    }
}
