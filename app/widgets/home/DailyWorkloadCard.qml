import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// "Tagespensum": today's correct answers against what the goal asks for today, or the way to
// set a goal when none is active.
SimpleCard {
    id: card
    objectName: "dailyWorkloadCard"

    property bool goalActive: false
    property int madeAnswers: 0
    property int requiredAnswers: 0
    property real fraction: 0
    property string targetDate
    signal setGoal()

    title: qsTr("Tagespensum")
    radius: 8

    function highlighted(value: string): string {
        return "<font color=\"" + Theme.highlightStyle.color + "\"><b>" + value + "</b></font>"
    }

    Label {
        objectName: "dailyWorkloadText"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 8
        Layout.bottomMargin: card.goalActive ? 0 : 8
        wrapMode: Text.Wrap
        textFormat: card.goalActive ? Text.StyledText : Text.PlainText
        font: Theme.regularStyle.font
        color: Theme.regularStyle.color
        text: card.goalActive
              ? Intl.tr("Du hast heute {made} von {required} richtigen Antworten erreicht für dein Ziel am {date}.", {
                    made: card.highlighted(card.madeAnswers), required: card.highlighted(card.requiredAnswers),
                    date: card.highlighted(card.targetDate) })
              : qsTr("Wie es aussieht hast du aktuell kein aktives Ziel. Deswegen kann kein Tagespensum ausgerechnet werden.")
    }

    Rectangle {
        objectName: "dailyWorkloadBar"
        visible: card.goalActive
        Layout.fillWidth: true
        Layout.margins: 16
        implicitHeight: 20
        radius: 10
        color: Qt.tint(card.cardColor, Qt.rgba(0.5, 0.5, 0.5, 0.2))
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, card.fraction))
            height: parent.height
            radius: 10
            color: Theme.colors.primary
        }
    }

    FilledButton {
        objectName: "dailyWorkloadSetGoal"
        visible: !card.goalActive
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        Layout.bottomMargin: 16
        text: qsTr("Lernziel setzen")
        onClicked: card.setGoal()
    }
}
