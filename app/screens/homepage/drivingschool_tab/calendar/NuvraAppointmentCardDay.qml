import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// An entry in the day view: the entry colour in a diagonal gradient, the kind's icon, the
// subject, the second line, the times and the place.
Item {
    id: card

    property string kind
    property string eventName
    property string description
    property string location
    property string timeText
    property color entryColor
    signal tapped

    clip: true

    Rectangle {
        anchors.fill: parent
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(card.entryColor.r, card.entryColor.g, card.entryColor.b, 0.8) }
            GradientStop { position: 1; color: card.entryColor }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 6
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.2)
            PathIcon {
                anchors.centerIn: parent
                size: 16
                color: "white"
                path: card.kind === "courseLesson" ? CalendarIcons.book
                      : card.kind === "drivingLesson" ? CalendarIcons.school
                      : card.kind === "examList" ? CalendarIcons.question : CalendarIcons.event
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 1
            Label {
                Layout.fillWidth: true
                text: card.eventName
                color: "white"
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                visible: card.description !== ""
                text: card.description
                color: "white"
                opacity: 0.7
                elide: Text.ElideRight
                font: Theme.text.bodySmall.font
            }
            RowLayout {
                spacing: 4
                PathIcon { size: 12; color: "white"; opacity: 0.7; path: CalendarIcons.clock }
                Label { text: card.timeText; color: "white"; opacity: 0.7; font: Theme.text.bodySmall.font }
            }
            RowLayout {
                visible: card.location !== ""
                spacing: 4
                PathIcon { size: 12; color: "white"; opacity: 0.7; path: CalendarIcons.place }
                Label {
                    Layout.fillWidth: true
                    text: card.location
                    color: "white"
                    opacity: 0.7
                    elide: Text.ElideRight
                    font: Theme.text.bodySmall.font
                }
            }
        }
    }

    TapHandler { onTapped: card.tapped() }
}
