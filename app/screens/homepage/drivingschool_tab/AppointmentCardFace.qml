import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// The face of an appointment card: symbol, bold title, the time line and at most one mark.
Rectangle {
    id: face

    required property var row

    implicitHeight: 50
    radius: 8
    color: row.background

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12
        PathIcon {
            objectName: "appointmentIcon"
            visible: face.row.showIcon
            path: face.row.iconPath !== "" ? face.row.iconPath : DrivingSchoolIcons.plus
            size: 24
            color: face.row.foreground
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            Label {
                objectName: "appointmentTitle"
                Layout.fillWidth: true
                text: face.row.title
                font.bold: true
                color: face.row.foreground
                elide: Text.ElideRight
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "appointmentTime"
                    Layout.fillWidth: true
                    text: face.row.timeLine
                    color: face.row.foreground
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    objectName: "appointmentMark"
                    visible: face.row.mark !== ""
                    text: face.row.mark
                    leftPadding: 6
                    rightPadding: 6
                    font: Theme.text.labelSmall.font
                    color: face.row.markMissed ? "#FFFFFBFF" : Qt.rgba(0, 0, 0, 0.87)
                    background: Rectangle {
                        radius: 4
                        color: face.row.markMissed ? face.row.markBackground : "#FFFFFBFF"
                    }
                }
            }
        }
    }
}
