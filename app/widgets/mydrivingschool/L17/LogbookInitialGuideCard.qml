import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The first steps while the logbook has no drive: add a car, add a companion, record the first
// drive. A done step shows a check in green and still runs its action.
Flickable {
    id: guide

    property bool hasCars: false
    property bool hasCompanions: false
    property bool hasEntries: false
    signal addCar()
    signal addCompanion()
    signal createEntry()

    contentWidth: width
    contentHeight: card.height + 32
    boundsBehavior: Flickable.DragAndOvershootBounds

    SimpleCard {
        id: card
        objectName: "logbookInitialGuideCard"
        x: 16
        y: 16
        width: guide.width - 32
        title: qsTr("Die ersten Schritte")
        innerPadding: 16

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.colors.onSurface
            text: qsTr("Im Fahrtenbuch kannst du all deine Fahrten für deinen Führerschein protokollieren. Diese werden automatisch und sicher bei deiner Fahrschule gespeichert, damit du dich aufs Fahren konzentrieren kannst.")
        }
        StepItem {
            objectName: "guideStepCar"
            iconPath: L17Style.car
            text: qsTr("1. Auto hinzufügen")
            done: guide.hasCars
            onClicked: guide.addCar()
        }
        StepItem {
            objectName: "guideStepCompanion"
            iconPath: L17Style.personAdd
            text: qsTr("2. Begleiter hinzufügen")
            done: guide.hasCompanions
            onClicked: guide.addCompanion()
        }
        StepItem {
            objectName: "guideStepEntry"
            iconPath: L17Style.pencil
            text: qsTr("3. Erste Fahrt aufzeichnen")
            done: guide.hasEntries
            onClicked: guide.createEntry()
        }
    }

    component StepItem: Button {
        id: step
        property string iconPath
        property bool done: false
        flat: true
        Layout.alignment: Qt.AlignLeft
        readonly property color tint: done ? L17Style.green : Theme.colors.primary
        contentItem: Row {
            spacing: 8
            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: step.done ? L17Style.check : step.iconPath
                size: 20
                color: step.tint
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: step.text
                color: step.tint
                font.weight: Font.Medium
            }
        }
    }
}
