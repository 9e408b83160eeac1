import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// "Praxis": the overall grade over the training-card entries, grouped by their description,
// each on its rating's colour with its stars.
Item {
    id: page
    objectName: "studentPracticalTab"

    property bool active: true
    readonly property alias controller: controller

    PracticeTabController {
        id: controller
        cardColor: Theme.cardColor
        light: !Theme.dark
        onFailed: failure => DialogExtension.handle(failure)
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    EmptyView {
        anchors.centerIn: parent
        visible: controller.error === "" && controller.entries.count === 0
        iconPath: DrivingSchoolIcons.book
        text: qsTr("Kein Lehrplan vorhanden.")
    }

    ListView {
        id: list
        objectName: "practiceList"
        anchors.fill: parent
        visible: controller.error === "" && controller.entries.count > 0
        clip: true
        model: controller.entries
        readonly property real contentWidth_: Math.min(width - 32, 768)
        header: Item {
            width: list.width
            height: grade.height + 32
            Rectangle {
                id: grade
                objectName: "practiceGradeCard"
                x: (list.width - list.contentWidth_) / 2
                y: 16
                width: list.contentWidth_
                height: 96
                radius: 8
                color: controller.meanColor
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Praxis Lehrplan Gesamtbewertung")
                        color: "white"
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Label {
                            objectName: "practiceMean"
                            text: controller.meanText
                            color: "white"
                            font.pixelSize: 32
                            font.bold: true
                        }
                        PathIcon { anchors.verticalCenter: parent.verticalCenter; path: DrivingSchoolIcons.starFilled; size: 32; color: "white" }
                    }
                }
            }
        }
        section.property: "section"
        section.delegate: Item {
            required property string section
            width: list.width
            height: 40
            Label {
                x: (list.width - list.contentWidth_) / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                text: section
                font: Theme.text.titleMedium.font
                color: Theme.colors.onSurfaceVariant
            }
        }
        delegate: Item {
            id: entry
            required property int index
            required property string designation
            required property int rating
            required property color color
            required property bool rated
            required property bool first
            required property bool last
            width: list.width
            height: 49
            Rectangle {
                objectName: "practiceEntry" + entry.index
                x: (list.width - list.contentWidth_) / 2
                width: list.contentWidth_
                height: 48
                radius: entry.first || entry.last ? 8 : 0
                color: entry.rated ? entry.color : Qt.rgba(entry.color.r, entry.color.g, entry.color.b, 0.2)
                readonly property color ink: entry.rated ? "white" : entry.color
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    Label {
                        Layout.fillWidth: true
                        text: entry.designation
                        font: Theme.text.bodyMedium.font
                        color: parent.parent.ink
                        elide: Text.ElideRight
                    }
                    Row {
                        objectName: "practiceStars"
                        Repeater {
                            model: 5
                            PathIcon {
                                required property int index
                                size: 20
                                color: parent.parent.parent.ink
                                path: entry.rating >= index + 1 ? DrivingSchoolIcons.starFilled
                                      : entry.rating >= index + 0.5 ? DrivingSchoolIcons.starHalf : DrivingSchoolIcons.starOutline
                            }
                        }
                    }
                }
            }
        }
    }

    PullToRefresh {
        flickable: list
        visible: list.visible
        active: page.active
        refreshing: controller.busy
        onRefresh: controller.refresh()
    }
}
