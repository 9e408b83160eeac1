import QtQuick
import Nuvra.Theme

// The module grid: three cards to a row, each five sixths as high as wide, 8 apart.
Item {
    id: grid

    property var examModels: null
    // Called with the row of a tapped card.
    property var changeAction: null
    property color cardColor: Theme.cardColor
    readonly property real cardWidth: Math.max(0, (width - 16) / 3)
    readonly property real cardHeight: cardWidth * 0.8333333333333334

    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: Math.min(grid.width, Math.max(0, flow.count) * (grid.cardWidth + 8))
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        property int count: repeater.count

        Repeater {
            id: repeater
            model: grid.examModels
            ExamModelSelectionCard {
                required property int index
                required label
                required iconPath
                required selected
                objectName: "examModelCard" + index
                width: grid.cardWidth
                height: grid.cardHeight
                cardColor: grid.cardColor
                tapAction: () => { if (grid.changeAction) grid.changeAction(index) }
            }
        }
    }
}
