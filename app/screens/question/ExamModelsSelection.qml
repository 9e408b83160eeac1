import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Question
import Nuvra.Widgets

// The exam selection: the learner (or the examinee on an exam computer) chooses modules and
// starts one exam over all of them.
Page {
    id: page
    objectName: "examModelsSelection"

    property bool preselect: true
    readonly property alias controller: controller
    readonly property real optimalWidth: controller.optimalMaxScreenWidth

    ExamModelsSelectionController {
        id: controller
        preselect: page.preselect
    }

    ExamEntryDialogs {
        controller: controller
        host: page
    }

    header: SimpleAppBar {
        objectName: "examSelectionAppBar"
        title: controller.title
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + 64)
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(scroller.width - 32, page.optimalWidth * (controller.stationMode ? 1.2 : 1))
            x: (scroller.width - width) / 2
            y: Math.max(32, (scroller.contentHeight - implicitHeight) / 2)
            spacing: 0

            NuvraEmoji { Layout.alignment: Qt.AlignHCenter; size: 80; text: "📝" }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: controller.stationMode ? qsTr("Vorprüfung") : qsTr("Teste dein Geschick")
                font.pixelSize: 24
                font.weight: Font.Medium
            }
            Label {
                Layout.fillWidth: true
                Layout.maximumWidth: page.optimalWidth - 64
                Layout.alignment: Qt.AlignHCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: controller.stationMode ? qsTr("Überprüfe ob du für die echte Prüfung schon fit bist.")
                                             : qsTr("Überprüfe ob du für die echte Prüfung schon fit bist. Dein Fortschritt wird genau wie beim Lernen gespeichert.")
            }
            Item { implicitHeight: 32 }

            ExamModelSelection {
                visible: !controller.stationMode
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(content.width, page.optimalWidth / 2)
                examModels: controller.examModels
                changeAction: row => controller.toggle(row)
            }

            RowLayout {
                visible: controller.stationMode
                Layout.alignment: Qt.AlignHCenter
                spacing: 16
                SimpleCard {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: Math.min(page.optimalWidth / 2, (content.width - 16) / 2)
                    title: qsTr("Module")
                    innerPadding: 16
                    ExamModelSelection {
                        Layout.fillWidth: true
                        examModels: controller.examModels
                        cardColor: Theme.colors.surface
                        changeAction: row => controller.toggle(row)
                    }
                }
                SimpleCard {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: Math.min(page.optimalWidth / 2 + 32, (content.width - 16) / 2)
                    title: qsTr("Sprache")
                    innerPadding: 8
                    Repeater {
                        model: controller.languages
                        ColumnLayout {
                            id: tile
                            required property int index
                            required property string languageId
                            required property string label
                            Layout.fillWidth: true
                            spacing: 0
                            MenuSeparator { visible: tile.index > 0; Layout.fillWidth: true }
                            RadioButton {
                                objectName: "examLanguage_" + tile.languageId
                                Layout.fillWidth: true
                                text: tile.label
                                checked: controller.examLanguage === tile.languageId
                                onClicked: controller.chooseLanguage(tile.languageId)
                            }
                        }
                    }
                }
            }

            Item { implicitHeight: 32 }

            SimpleButton {
                objectName: "startExamButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 450
                Layout.preferredWidth: Math.min(450, content.width)
                text: qsTr("Prüfung starten")
                pressAction: controller.canStart ? () => controller.start() : null
            }
        }
    }
}
