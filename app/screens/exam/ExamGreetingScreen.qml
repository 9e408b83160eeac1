import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Exam
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Question
import Nuvra.Theme
import Nuvra.Widgets

// The page greeting a planned exam's learner: the name and the exam models, then the start,
// which puts the exam in the page's place. It closes when the exam leaves the list meanwhile.
Page {
    id: greeting
    objectName: "examGreetingScreen"

    required property ExamHomeController controller
    readonly property string name: controller.greetingName
    // [{ label, iconPath }]
    readonly property var examModels: controller.greetingModels

    background: Rectangle { color: Theme.colors.primary }

    Connections {
        target: greeting.controller
        function onGreetedExamGone() { Navigation.pop(greeting) }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 900)
        spacing: 24

        NuvraEmoji {
            Layout.alignment: Qt.AlignHCenter
            text: "👋"
            size: 90
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Intl.tr("Hallo {name}!", { name: greeting.name })
            color: "white"
            font: Theme.text.displaySmall.font
        }
        Flow {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            spacing: 16
            Repeater {
                model: greeting.examModels
                ExamModelSelectionCard {
                    required property var modelData
                    width: 200
                    height: 120
                    label: modelData.label
                    iconPath: modelData.iconPath
                    selected: true
                }
            }
        }
        SimpleButton {
            objectName: "examGreetingStart"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Prüfung starten")
            color: "white"
            labelColor: Theme.colors.primary
            pressAction: () => greeting.controller.startExam()
        }
        Button {
            objectName: "examGreetingBack"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("Zurück zur Auswahl")
            Material.foreground: "white"
            onClicked: Navigation.pop(greeting)
        }
    }
}
