import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Question
import Nuvra.Theme
import Nuvra.Widgets

// The greeting before a planned exam: the learner's name and the exam models, then the start.
Rectangle {
    id: greeting
    objectName: "examGreetingScreen"

    property string name
    // [{ label, iconPath }]
    property var examModels: []
    property var startAction: null
    property var backAction: null

    color: Theme.colors.primary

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
            pressAction: () => { if (greeting.startAction) greeting.startAction() }
        }
        Button {
            objectName: "examGreetingBack"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("Zurück zur Auswahl")
            Material.foreground: "white"
            onClicked: if (greeting.backAction) greeting.backAction()
        }
    }
}
