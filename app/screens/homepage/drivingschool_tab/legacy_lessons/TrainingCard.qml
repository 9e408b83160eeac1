import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// One training-card topic: its designation and current value, and, opened, the recorded values.
Pane {
    id: card

    property string designation
    property string type
    property int amount
    property bool stacked: false
    property var history: []
    property bool expanded: false

    signal changeRequested(int amount)

    padding: 12
    background: Rectangle { color: Theme.cardColor; radius: 8 }

    contentItem: ColumnLayout {
        spacing: 8
        GridLayout {
            Layout.fillWidth: true
            columns: card.stacked ? 1 : 3
            Label {
                objectName: "trainingCardDesignation"
                Layout.fillWidth: !card.stacked
                text: card.designation
                wrapMode: Text.Wrap
                font: Theme.text.headlineSmall.font
            }
            TrainingCardValue {
                objectName: "trainingCardValue"
                Layout.alignment: card.stacked ? Qt.AlignLeft : Qt.AlignRight | Qt.AlignVCenter
                type: card.type
                amount: card.amount
                editable: true
                onChangeRequested: amount => card.changeRequested(amount)
            }
            ToolButton {
                objectName: "trainingCardExpand"
                Layout.alignment: card.stacked ? Qt.AlignLeft : Qt.AlignRight
                contentItem: PathIcon { path: Icons.expand; color: Theme.colors.onSurface; rotation: card.expanded ? 180 : 0 }
                onClicked: card.expanded = !card.expanded
            }
        }
        Loader {
            objectName: "trainingCardHistory"
            Layout.fillWidth: true
            active: card.expanded
            visible: active
            sourceComponent: ColumnLayout {
                Label {
                    visible: card.history.length === 0
                    text: qsTr("Keine Einträge bisher")
                    font: Theme.text.labelSmall.font
                }
                Repeater {
                    model: card.history
                    RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label { text: modelData.title }
                            Label { visible: modelData.subtitle.length > 0; text: modelData.subtitle; opacity: 0.7 }
                        }
                        TrainingCardValue { type: card.type; amount: modelData.value }
                    }
                }
            }
        }
    }
}
