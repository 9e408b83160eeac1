import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// A training-card value as its topic's type shows it; with `editable` its changes are offered
// by `changeRequested` (the card sends them), else it only shows the value.
Loader {
    id: value

    property string type
    property int amount
    property bool editable: false

    signal changeRequested(int amount)

    sourceComponent: type === "slider" ? slider : type === "rating_bar" ? rating : type === "counter" ? counter
                   : type === "check" ? check : unknown

    Component {
        id: slider
        Slider {
            objectName: "trainingCardSlider"
            implicitWidth: 200
            from: 0
            to: 100
            value: value.amount
            enabled: value.editable
            onMoved: value.changeRequested(Math.floor(position * 100))
        }
    }

    Component {
        id: rating
        StarRating {
            objectName: "trainingCardRating"
            rating: value.amount
            size: 24
            action: value.editable ? n => value.changeRequested(n) : null
        }
    }

    Component {
        id: counter
        RowLayout {
            spacing: 4
            ToolButton {
                objectName: "trainingCardMinus"
                visible: value.editable
                text: "−"
                onClicked: value.changeRequested(value.amount - 1)
            }
            Label {
                objectName: "trainingCardCount"
                text: value.amount
                font: Theme.text.headlineSmall.font
            }
            ToolButton {
                objectName: "trainingCardPlus"
                visible: value.editable
                text: "+"
                onClicked: value.changeRequested(value.amount + 1)
            }
        }
    }

    Component {
        id: check
        CheckBox {
            objectName: "trainingCardCheck"
            checked: value.amount > 0
            // Shows what the server holds: a change waits for its answer.
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => value.amount > 0)
                if (value.editable)
                    value.changeRequested(wanted ? 1 : 0)
            }
        }
    }

    Component {
        id: unknown
        Label { text: "Unknown input type" }
    }
}
