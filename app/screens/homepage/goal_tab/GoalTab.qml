import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.GoalTab
import Nuvra.HomeWidgets

// The learner's progress page: the gauge with its emoji over the wave header, then the
// recommended practice, the goal card and the studied hours in two columns.
Item {
    id: tab
    objectName: "goalTab"

    readonly property alias controller: controller

    function navigateToGoalSettings() {
        Navigation.push(tab, "GoalSettingsTab")
    }

    GoalTabController {
        id: controller
        onChanged: Qt.callLater(controller.markVisited)
    }
    Component.onCompleted: controller.markVisited()

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    BaseWaveScreen {
        objectName: "goalTabPage"
        anchors.fill: parent
        visible: controller.error === ""
        headerHeight: 496

        Column {
            width: parent.width
            topPadding: 40

            Item {
                id: progressBlock
                objectName: "goalProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                width: gauge.width
                height: gauge.height

                RadialGauge {
                    id: gauge
                    objectName: "goalGauge"
                    values: [controller.progress]
                    colors: [Theme.waveForeground]
                    thickness: 0.2
                    gaugeScale: 5.2
                    duration: 1500
                    backgroundColor: Theme.waveTrack
                }

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 83
                    NuvraEmoji {
                        objectName: "goalEmoji"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 100
                        text: controller.emoji
                    }
                    Item { width: 1; height: 15 }
                    Label {
                        objectName: "goalPercent"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: controller.wholeProgress + "%"
                        color: Theme.waveForeground
                        font.pixelSize: 32
                        font.weight: Font.Bold
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("geschafft")
                        color: Theme.waveForeground
                        font.pixelSize: 24
                        font.weight: Font.Normal
                    }
                }
            }

            Item { width: 1; height: 16 }

            MasonryGrid {
                objectName: "goalGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(controller.optimalMaxScreenWidth, parent.width - 16)
                columns: 2

                CardSlot {
                    objectName: "recommendedSlot"
                    LearnRecommendedCard {
                        progress: controller.wholeProgress
                        withLearnReminder: true
                        onSetGoal: tab.navigateToGoalSettings()
                    }
                }
                CardSlot {
                    GoalCard {
                        controller: tab.controller
                        onSetGoal: tab.navigateToGoalSettings()
                    }
                }
                CardSlot {
                    DailyStudiedHours {}
                }
                Item { height: 16 }
            }
        }
    }

    // 8 px at the sides and 16 below each card (the grid is no wider than the content).
    component CardSlot: Item {
        default property alias card: holder.data
        implicitHeight: holder.childrenRect.height + 16
        Item {
            id: holder
            x: 8
            width: parent.width - 16
            height: childrenRect.height
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => holder.width)
            }
        }
    }
}
