import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.GoalTab

// "Statistik": the hours learned or the answers given, day by day as running totals, with a
// summary over all answers. Each new choice brings the chart in anew.
SimpleCard {
    id: card
    objectName: "dailyStudiedHours"

    readonly property alias controller: controller

    title: qsTr("Statistik")
    radius: 8

    DailyStudiedHoursController {
        id: controller
        primaryColor: Theme.colors.primary
    }

    Row {
        Layout.leftMargin: 16
        Layout.topMargin: 8
        spacing: 8
        Repeater {
            model: [qsTr("Gelernte Zeit"), qsTr("Gegebene Antworten")]
            delegate: FilledButton {
                required property string modelData
                required property int index
                objectName: "studyOption_" + index
                readonly property bool selected: controller.option === index
                text: modelData
                fill: selected ? Theme.colors.primary : "transparent"
                labelColor: selected ? Theme.colors.onPrimary : Theme.colors.onSurface
                onClicked: controller.selectedOptionChange(index)
            }
        }
    }

    SimplePageTransitionSwitcher {
        id: switcher
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 8
        Layout.bottomMargin: 24
        implicitHeight: 288
        childKey: controller.option
        child: Component {
            Item {
                Label {
                    id: summary
                    objectName: "studiedHoursSummary"
                    width: parent.width
                    wrapMode: Text.Wrap
                    font: Theme.text.bodyMedium.font
                    text: { void IntlState.language; return controller.subtitle }
                }
                SimplePageTransitionSwitcher {
                    y: summary.height + 8
                    width: parent.width
                    height: parent.height - y
                    childKey: controller.chartKey
                    child: Component {
                        StudiedHoursChartView { controller: card.controller }
                    }
                }
            }
        }
    }
}
