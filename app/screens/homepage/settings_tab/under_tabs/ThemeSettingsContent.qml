import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The controls of the page "Design": colour mode, font, question view, official exam layout and,
// for a school with its own design, the choice between the school's and the product's look.
Column {
    // Not `content`: inside the cards that name would be their own content.
    id: themeContent
    objectName: "themeSettingsContent"

    readonly property alias controller: controller

    width: parent ? parent.width : 400

    ThemeSettingsController {
        id: controller
        dark: Theme.dark
        onFailed: failure => DialogExtension.handle(failure)
    }

    SettingsHeader { text: qsTr("Erscheinungsbild") }
    Repeater {
        model: [qsTr("System"), qsTr("Hell"), qsTr("Dunkel"), qsTr("Dunkel (OLED)")]
        delegate: RadioRow {
            required property int index
            required property string modelData
            objectName: "themeMode_" + index
            title: modelData
            selected: controller.mode === index
            showDivider: index < 3
            onClicked: controller.chooseMode(index)
        }
    }

    Item { width: 1; height: 8 }
    SettingsHeader { text: qsTr("Schriftart") }
    Repeater {
        model: [qsTr("Standard"), qsTr("Serif"), qsTr("Für Leseschwäche")]
        delegate: RadioRow {
            required property int index
            required property string modelData
            objectName: "themeFont_" + index
            title: modelData
            selected: controller.font === index
            showDivider: index < 2
            onClicked: controller.chooseFont(index)
        }
    }

    Item { width: 1; height: 8 }
    SettingsHeader { text: qsTr("Fragenansicht") }
    SwitchDelegate {
        objectName: "themeTts"
        width: parent.width
        text: qsTr("Vorlesen")
        checked: controller.tts
        onToggled: controller.setTts(checked)
    }
    SwitchDelegate {
        objectName: "themeSymbols"
        width: parent.width
        text: qsTr("Symbole für richtig/falsch")
        checked: controller.symbols
        onToggled: controller.setSymbols(checked)
    }

    Item { width: 1; height: 8 }
    SettingsHeader { text: qsTr("Offizielle Fragenansicht") }
    Repeater {
        model: ["Nur bei simulierten Prüfungen", "Nie"]
        delegate: RadioRow {
            required property int index
            required property string modelData
            objectName: "themeLayout_" + index
            title: modelData
            selected: controller.layoutOption === index
            showDivider: index < 1
            onClicked: controller.chooseLayoutOption(index)
        }
    }

    Column {
        visible: controller.showThemeSection
        width: parent.width
        spacing: 8
        Item { width: 1; height: 8 }
        SettingsHeader { text: qsTr("Theme") }
        Repeater {
            model: [
                { whitelabel: true, title: controller.schoolName, text: qsTr("Design der coolsten Fahrschule 😎") },
                { whitelabel: false, title: "Nuvra", text: qsTr("Originales Design der App") }
            ]
            delegate: SelectableCard {
                id: previewCard
                required property var modelData
                readonly property var look: modelData.whitelabel ? controller.schoolPreview : controller.productPreview
                objectName: modelData.whitelabel ? "themeSchoolCard" : "themeProductCard"
                width: themeContent.width
                implicitHeight: previewColumn.implicitHeight + 32
                color: look.card
                border.color: look.primary
                selected: controller.useWhitelabel === modelData.whitelabel
                action: () => controller.chooseWhitelabel(previewCard.modelData.whitelabel)
                Column {
                    id: previewColumn
                    x: 16
                    y: 16
                    width: previewCard.width - 32
                    Label {
                        width: parent.width
                        text: previewCard.modelData.title
                        color: previewCard.look.primary
                        font: Theme.text.headlineSmall.font
                        elide: Text.ElideRight
                    }
                    Label {
                        width: parent.width
                        text: previewCard.modelData.text
                        color: previewCard.look.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
    Item { width: 1; height: 8 }
}
