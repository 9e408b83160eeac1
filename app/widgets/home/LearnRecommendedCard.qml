import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.HomeWidgets

// Recommended practice under the daily workload: the difficulties, the amount and the start;
// the app chooses the questions.
Column {
    id: root
    objectName: "learnRecommendedCard"

    property int progress: 0
    property bool withLearnReminder: false
    property bool compact: false
    readonly property alias controller: controller
    signal setGoal()

    spacing: compact ? 4 : 16

    LearnRecommendedController {
        id: controller
        progress: root.progress
        withLearnReminder: root.withLearnReminder
        onFailed: failure => DialogExtension.handle(failure)
        onInfoRequested: (title, text) => Dialogs.infoDialog(text, { title: title })
    }

    ErrorCard {
        visible: controller.error !== ""
        width: parent.width
        message: controller.error
    }

    DailyWorkloadCard {
        visible: controller.error === ""
        width: parent.width
        goalActive: controller.goalActive
        madeAnswers: controller.madeAnswers
        requiredAnswers: controller.requiredAnswers
        fraction: controller.fraction
        targetDate: controller.targetDate
        onSetGoal: root.setGoal()
    }

    Item {
        visible: controller.error === ""
        width: parent.width
        implicitHeight: practiceCard.implicitHeight
        height: implicitHeight

    SimpleCard {
        id: practiceCard
        objectName: "recommendedPracticeCard"
        width: parent.width
        title: qsTr("Empfohlenes Üben")
        radius: root.compact ? 4 : 8

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 48
            Layout.topMargin: 8
            wrapMode: Text.Wrap
            font: Theme.regularStyle.font
            color: Theme.regularStyle.color
            text: qsTr("Bleib im Flow und lass die App für dich entscheiden, welche Fragen du lernst, damit du dein Ziel erreichst.")
        }

        RowLayout {
            objectName: "recommendedDifficulties"
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 0
            Repeater {
                model: [{ id: 1, name: qsTr("Leicht") }, { id: 2, name: qsTr("Mittel") }, { id: 3, name: qsTr("Schwer") }]
                delegate: FilledButton {
                    required property var modelData
                    objectName: "difficulty" + modelData.id
                    Layout.fillWidth: true
                    checkable: true
                    checked: controller.difficulties.indexOf(modelData.id) >= 0
                    text: modelData.name
                    fill: checked ? Theme.colors.secondaryContainer : "transparent"
                    labelColor: checked ? Theme.colors.onSecondaryContainer : Theme.colors.onSurface
                    onToggled: {
                        const chosen = controller.difficulties.filter(id => id !== modelData.id)
                        if (checked)
                            chosen.push(modelData.id)
                        controller.difficulties = chosen
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Label { text: "10"; font: Theme.regularStyle.font; color: Theme.regularStyle.color }
            Slider {
                objectName: "recommendedAmount"
                Layout.fillWidth: true
                from: 10
                to: 50
                stepSize: 10
                snapMode: Slider.SnapAlways
                value: controller.amount
                onMoved: controller.amount = value
            }
            Label { text: "50"; font: Theme.regularStyle.font; color: Theme.regularStyle.color }
        }

        FilledButton {
            id: start
            objectName: "recommendedStart"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            icon.source: "qrc:/qt/qml/Nuvra/HomeWidgets/shuffle.svg"
            text: Intl.trPlural("Jetzt {questions} Fragen üben", controller.amount, { questions: controller.amount })
            onClicked: controller.learn()

            Rectangle {
                objectName: "recommendedReminderBadge"
                visible: root.withLearnReminder && controller.reminderCount > 0
                anchors.right: parent.right
                anchors.top: parent.top
                width: Math.max(18, badgeText.implicitWidth + 8)
                height: 18
                radius: 9
                color: Theme.colors.error
                Label {
                    id: badgeText
                    anchors.centerIn: parent
                    text: controller.reminderCount
                    color: Theme.colors.onError
                    font: Theme.text.labelSmall.font
                }
            }
        }
    }

    ToolButton {
        objectName: "recommendedInfo"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        contentItem: PathIcon { path: Icons.info; size: 24; color: Theme.colors.onSurfaceVariant }
        onClicked: Dialogs.open(Dialogs.bannerDialog, {
            image: "assets/banner/banner_21_exercise_questions.webp",
            title: qsTr("Schwierigkeiten"),
            text: qsTr("Leicht (+1), Mittel (+3) und Schwer (+5) zeigen die Punktezahl, die eine Frage in der Prüfung wert ist. Der Schwierigkeitsgrad bestimmt, wie wichtig die Frage für die Verkehrssicherheit ist. Zum Beispiel: Fragen zum Überholen müssen korrekt beantwortet werden, da Fehler hier gravierend sind. Solche Fragen bringen mehr Punkte als solche zu Parkdauer-Überschreitungen."),
            button: understood
        })
    }
    }

    BannerDialogButton {
        id: understood
        text: qsTr("Alles klar")
    }
}
