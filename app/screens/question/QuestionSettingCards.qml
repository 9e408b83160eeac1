import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Question
import Nuvra.Theme

// The question screen's setting cards, as its overlay menus show them: one card per `kind`
// ("font", "animation", "tts", "ttsSpeed", "theme", "layout"); `option` picks the theme mode or
// the layout option of a toggle.
Pane {
    id: card

    property string kind
    property int option: 0

    padding: 12
    Material.elevation: 4
    background: Rectangle { color: Material.dialogColor; radius: 12 }
    font.pixelSize: 18

    contentItem: Loader {
        sourceComponent: card.kind === "font" ? fontSlider : card.kind === "ttsSpeed" ? speedSlider
                       : card.kind === "animation" || card.kind === "tts" ? switchRow : toggle
    }

    Component {
        id: fontSlider
        RowLayout {
            Label { text: "a"; Layout.rightMargin: -12 }
            Slider {
                objectName: "fontSizeSlider"
                from: 0.6
                to: 1.4
                stepSize: 0.8 / 6
                snapMode: Slider.SnapAlways
                value: QuestionPreferences.fontScale
                ToolTip.visible: pressed
                ToolTip.text: QuestionPreferences.fontScaleLabel(value)
                onMoved: QuestionPreferences.setFontScale(value)
            }
            Label { text: "A"; Layout.leftMargin: -12 }
        }
    }

    Component {
        id: speedSlider
        RowLayout {
            Label { text: "0,5x"; Layout.rightMargin: -12 }
            Slider {
                objectName: "ttsSpeedSlider"
                from: 0.5
                to: 2.0
                stepSize: 0.25
                snapMode: Slider.SnapAlways
                value: QuestionPreferences.readingSpeed
                ToolTip.visible: pressed
                ToolTip.text: QuestionPreferences.readingSpeedLabel(value)
                onMoved: QuestionPreferences.setReadingSpeed(value)
            }
            Label { text: "2x"; Layout.leftMargin: -12 }
        }
    }

    Component {
        id: switchRow
        RowLayout {
            Label { text: card.kind === "tts" ? qsTr("Vorlesen") : qsTr("Animationen"); Layout.fillWidth: true }
            Switch {
                objectName: card.kind === "tts" ? "ttsSwitch" : "animationSwitch"
                checked: card.kind === "tts" ? QuestionPreferences.readingAloud : QuestionPreferences.animations
                onToggled: card.kind === "tts" ? QuestionPreferences.setReadingAloud(checked)
                                               : QuestionPreferences.setAnimations(checked)
            }
        }
    }

    Component {
        id: toggle
        RowLayout {
            RadioButton {
                checked: card.kind === "theme" ? ThemeChoices.themeMode === card.option
                                               : ThemeChoices.desktopLayoutOption === card.option
                // A tap on the radio is the card's. Enabled, so that a chosen radio has the
                // theme's colour, not a disabled grey.
                checkable: false
                focusPolicy: Qt.NoFocus
                onClicked: card.choose()
            }
            Label {
                Layout.fillWidth: true
                text: card.kind === "theme" ? ThemeChoices.themeModeLabels[card.option]
                                            : card.option === 0 ? qsTr("Prüfungsansicht") : qsTr("Normale Ansicht")
            }
        }
    }

    function choose() {
        if (card.kind === "theme")
            ThemeChoices.setThemeMode(card.option)
        else
            ThemeChoices.setDesktopLayoutOption(card.option)
    }

    TapHandler {
        enabled: card.kind === "theme" || card.kind === "layout"
        onTapped: card.choose()
    }
}
