import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog

// "Übungsplätze": the learner's practice areas; a tap shows the area's sheet.
Page {
    id: page
    objectName: "practiceAreas"

    readonly property alias controller: controller

    PracticeAreasController { id: controller }

    header: SimpleAppBar {
        objectName: "practiceAreasAppBar"
        title: qsTr("Übungsplätze")
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    EmptyView {
        objectName: "practiceAreasEmpty"
        visible: controller.empty
        anchors.centerIn: parent
        iconPath: "M12 2a7 7 0 0 0-7 7c0 5 7 13 7 13s7-8 7-13a7 7 0 0 0-7-7z M12 6.5a2.5 2.5 0 1 1 0 5 2.5 2.5 0 1 1 0-5z"
        text: qsTr("Keine Übungsplätze")
    }

    ListView {
        id: list
        objectName: "practiceAreaList"
        anchors.fill: parent
        visible: !controller.empty
        clip: true
        model: controller.areas
        delegate: ItemDelegate {
            id: areaRow
            required property int index
            required property string name
            objectName: "practiceArea_" + index
            x: (list.width - width) / 2
            width: Math.min(list.width - 16, 768)
            height: 56
            onClicked: PracticeAreaSheets.showPracticeAreaDetails(controller.area(areaRow.index))
            contentItem: Row {
                spacing: 16
                PathIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    color: Theme.primaryForeground
                    path: "M12 2a7 7 0 0 0-7 7c0 5 7 13 7 13s7-8 7-13a7 7 0 0 0-7-7z M12 6.5a2.5 2.5 0 1 1 0 5 2.5 2.5 0 1 1 0-5z"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaRow.name
                    font: Theme.text.bodyLarge.font
                    color: Theme.colors.onSurface
                }
            }
        }
    }
}
