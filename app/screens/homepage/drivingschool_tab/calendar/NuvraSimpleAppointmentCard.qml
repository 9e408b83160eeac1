import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// An entry of the compact calendar: the card colour blended 85 % towards the entry colour, the
// kind's icon, subject and second line (or the place where the school shows it), and the times.
Rectangle {
    id: card

    property string kind
    property string eventName
    property string description
    property string location
    property bool showLocation: false
    property string timeRange
    property color entryColor
    signal tapped

    color: Qt.tint(Theme.cardColor, Qt.rgba(entryColor.r, entryColor.g, entryColor.b, 0.85))
    radius: 6
    clip: true
    implicitHeight: row.implicitHeight + 12

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 6
        spacing: 8
        PathIcon {
            visible: card.kind !== "timeEntry"
            size: 18
            color: "white"
            path: card.kind === "courseLesson" ? CalendarIcons.book
                  : card.kind === "drivingLesson" ? CalendarIcons.school : CalendarIcons.question
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label {
                Layout.fillWidth: true
                text: card.eventName
                color: "white"
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: card.description !== ""
                text: card.description
                color: "white"
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.text.bodySmall.font
            }
            RowLayout {
                visible: card.description === "" && card.location !== "" && card.showLocation
                spacing: 4
                PathIcon { size: 12; color: "white"; path: CalendarIcons.place }
                Label { Layout.fillWidth: true; text: card.location; color: "white"; elide: Text.ElideRight; font: Theme.text.bodySmall.font }
            }
        }
        Label {
            text: card.timeRange
            color: "white"
            font: Theme.text.bodySmall.font
        }
    }

    SimpleInkWell { anchors.fill: parent; interactive: true; onTapped: card.tapped() }
}
