import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Question
import Nuvra.Widgets

// One module of an exam result: green when it reaches the pass mark, red otherwise.
Rectangle {
    id: card

    property string name
    property int points
    property int totalPoints
    property int percent
    property bool passed
    property color passedColor
    property color failedColor

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: passed ? passedColor : failedColor

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        PathIcon { path: card.passed ? QuestionIcons.check : QuestionIcons.cross; size: 20; color: "white" }
        ColumnLayout {
            spacing: 2
            Label {
                objectName: "moduleVerdict"
                color: "white"
                font.pixelSize: 14
                font.weight: Font.Medium
                text: card.passed ? Intl.tr("{name} mit {percent}% bestanden", { name: card.name, percent: card.percent })
                                  : Intl.tr("{name} mit {percent}% nicht bestanden", { name: card.name, percent: card.percent })
            }
            Label {
                color: "white"
                font.pixelSize: 12
                text: Intl.tr("{points} von {totalPoints} Punkten erreicht", { points: card.points, totalPoints: card.totalPoints })
            }
        }
    }
}
