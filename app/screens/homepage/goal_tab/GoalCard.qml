import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.GoalTab

// "Aktuelles Lernziel": the goal's modules and date, one row per studied module, the way to
// the settings.
SimpleCard {
    id: card
    objectName: "goalCard"

    required property GoalTabController controller
    signal setGoal()

    title: qsTr("Aktuelles Lernziel")

    Label {
        objectName: "goalCardText"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 8
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        font: Theme.regularStyle.font
        color: Theme.regularStyle.color
        text: Intl.tr(card.controller.moduleWord)
              + "<font color=\"" + Theme.highlightStyle.color + "\"><b>" + card.controller.targetDate + "</b></font>"
    }

    Repeater {
        model: card.controller.rows
        delegate: RowLayout {
            id: row
            required property int index
            required property string name
            required property string iconPath
            required property int amount
            required property int total
            objectName: "goalCardRow" + index
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            spacing: 16

            PathIcon {
                path: row.iconPath !== "" ? row.iconPath : "M12 2a10 10 0 1 0 0 20a10 10 0 1 0 0-20z"
                color: Theme.primaryForeground
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    text: row.name
                    font: Theme.text.titleMedium.font
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "goalCardRowQuestions"
                    text: Intl.tr("{amount} von {total} Fragen", { amount: row.amount, total: row.total })
                    font: Theme.text.bodyMedium.font
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }
    }

    FilledButton {
        objectName: "goal_tab_set_goal"
        Layout.alignment: Qt.AlignRight
        Layout.margins: 16
        text: qsTr("Lernziel setzen")
        onClicked: card.setGoal()
    }
}
