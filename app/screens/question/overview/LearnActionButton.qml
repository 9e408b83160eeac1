import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.QuestionOverview

// "Üben": a tap learns the listed questions as shown; a long press asks how to mix them first.
RoundButton {
    id: button

    required property SearchScreenController controller

    objectName: "question_overview_learn_action_button"
    radius: 16
    padding: 16
    font.pixelSize: 20
    background: Rectangle {
        implicitHeight: 56
        radius: 16
        color: Theme.colors.primary
        opacity: button.down ? 0.85 : 1
    }
    contentItem: Row {
        spacing: 8
        PathIcon {
            anchors.verticalCenter: parent.verticalCenter
            path: OverviewIcons.shuffle
            size: 24
            color: Theme.colors.onPrimary
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Üben")
            font: button.font
            color: Theme.colors.onPrimary
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    onClicked: controller.learn(false, false)
    onPressAndHold: {
        const options = [{ text: qsTr("Fragen zufällig mischen"), action: () => controller.learn(true, false) }]
        if (controller.severalTopics)
            options.push({ text: qsTr("Themen zufällig mischen"), action: () => controller.learn(true, true) })
        options.push({ text: qsTr("Dargestellte Reihenfolge beibehalten"), action: () => controller.learn(false, false) })
        Dialogs.showNativeDialog(options, qsTr("Wie möchtest du die Fragen durchmischen?"), { icon: OverviewIcons.shuffle })
    }
}
