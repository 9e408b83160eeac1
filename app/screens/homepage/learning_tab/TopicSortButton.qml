import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab

// "Sortierung ändern": the four orders of the topics, the current one checked.
ToolButton {
    id: sortButton

    required property ExamModelScreenController controller
    property color iconColor: Theme.colors.onSurface
    readonly property var sortLabels: [qsTr("Prozent") + " ↑", qsTr("Prozent") + " ↓",
                                       qsTr("Fragen") + " ↑", qsTr("Fragen") + " ↓"]

    objectName: "topicSortButton"
    contentItem: Label {
        text: "⇅"
        color: sortButton.iconColor
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Sortierung ändern")
    onClicked: sortMenu.open()

    Menu {
        id: sortMenu
        objectName: "topicSortMenu"
        Repeater {
            model: sortButton.sortLabels
            delegate: MenuItem {
                required property int index
                required property string modelData
                objectName: "topicSort" + index
                height: 48
                text: modelData
                checkable: true
                checked: sortButton.controller.topicSort === index
                onTriggered: sortButton.controller.topicSort = index
            }
        }
    }
}
