import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// One appointment: the date column (shown at the first entry of a day) and the card in the
// appointment's colours, which grows into the appointment's page when it has one.
Item {
    id: rowItem

    required property var row
    required property int rowIndex
    required property var calendarModel

    objectName: "appointmentRow" + rowIndex
    height: 50

    Column {
        id: dateColumn
        objectName: "appointmentDate" + rowItem.rowIndex
        width: 40
        anchors.verticalCenter: parent.verticalCenter
        opacity: rowItem.row.showDate ? 1 : 0
        spacing: 2
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: rowItem.row.weekday
            font: Theme.text.labelSmall.font
            color: rowItem.row.today ? Theme.colors.primary : Theme.colors.onSurface
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 26
            radius: 13
            color: rowItem.row.today ? Theme.colors.primary : "transparent"
            Label {
                anchors.centerIn: parent
                text: rowItem.row.day
                color: rowItem.row.today ? "white" : Theme.colors.onSurface
            }
        }
    }

    Label {
        objectName: "noAppointmentsToday"
        visible: rowItem.row.placeholder
        x: dateColumn.width + 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Keine Termine")
        color: "#FF9E9E9E"
    }

    Loader {
        x: dateColumn.width + 8
        width: parent.width - x
        height: parent.height
        active: !rowItem.row.placeholder
        sourceComponent: rowItem.row.hasTarget ? heroCard : plainCard
    }

    Component {
        id: plainCard
        AppointmentCardFace { row: rowItem.row; objectName: "appointmentCard" + rowItem.rowIndex }
    }

    Component {
        id: heroCard
        AnimatedHeroContainer {
            objectName: "appointmentCard" + rowItem.rowIndex
            closedColor: "transparent"
            // The root view's page, not one built here: a reload that changes the number of rows
            // rebuilds every row, and a page built from this row's component would lose its
            // bindings with the row. The record is copied when the card opens.
            pageName: "AppointmentDetailScreen"
            pageProperties: () => ({ record: rowItem.calendarModel.detail(rowItem.rowIndex) })
            closedChild: AppointmentCardFace { row: rowItem.row; height: 50 }
        }
    }
}
