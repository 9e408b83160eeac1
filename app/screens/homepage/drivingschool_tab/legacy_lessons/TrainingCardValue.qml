import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// A training-card value as its topic's type shows it; with `editable` its changes are offered
// by `changeRequested` (the card sends them), else it only shows the value.
Loader {
    id: control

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
            value: control.amount
            enabled: control.editable
            onMoved: control.changeRequested(Math.floor(position * 100))
        }
    }

    Component {
        id: rating
        StarRating {
            objectName: "trainingCardRating"
            rating: control.amount
            size: 24
            action: control.editable ? n => control.changeRequested(n) : null
        }
    }

    Component {
        id: counter
        RowLayout {
            spacing: 4
            ToolButton {
                objectName: "trainingCardMinus"
                visible: control.editable
                text: "−"
                onClicked: control.changeRequested(control.amount - 1)
            }
            Label {
                objectName: "trainingCardCount"
                text: control.amount
                font: Theme.text.headlineSmall.font
            }
            ToolButton {
                objectName: "trainingCardPlus"
                visible: control.editable
                text: "+"
                onClicked: control.changeRequested(control.amount + 1)
            }
        }
    }

    Component {
        id: check
        CheckBox {
            objectName: "trainingCardCheck"
            checked: control.amount > 0
            // Shows what the server holds: a change waits for its answer.
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => control.amount > 0)
                if (control.editable)
                    control.changeRequested(wanted ? 1 : 0)
            }
        }
    }

    Component {
        id: unknown
        Label { text: "Unknown input type" }
    }
}
