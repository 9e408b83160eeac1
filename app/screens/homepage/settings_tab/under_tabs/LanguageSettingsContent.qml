import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The exam language and the translation; `compact` shows the exam languages alone (the language
// choice after the ticket sign-in embeds it so).
Column {
    id: content
    objectName: "languageSettingsContent"

    property bool compact: false
    readonly property alias controller: controller

    width: parent ? parent.width : 400

    LanguageSettingsController {
        id: controller
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
        onFailed: failure => DialogExtension.handle(failure)
    }

    ErrorCard {
        visible: controller.error.length > 0
        width: parent.width
        message: controller.error
    }

    Column {
        visible: controller.error.length === 0
        width: parent.width

        RowLayout {
            visible: !content.compact
            width: parent.width
            spacing: 8
            SimpleCard {
                visible: controller.mopedWarning
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                cardColor: Theme.colors.errorContainer
                title: qsTr("Achtung!")
                Label {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    wrapMode: Text.Wrap
                    color: Theme.colors.onErrorContainer
                    text: qsTr("Die Prüfungsfragen für Moped gibt es in der offiziellen Prüfung nur in Deutsch.")
                }
            }
            SimpleCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                title: qsTr("Info")
                Label {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    wrapMode: Text.Wrap
                    text: qsTr("Du kannst bei der theoretischen Prüfung nur in den offiziellen Sprachen antreten. Falls du am Lernen der Sprache bist, kannst du eine Übersetzung aktivieren, die unterhalb der offiziellen Sprache angezeigt wird, aber bitte beachte dass es bei der echten Prüfung diese Übersetzungen nicht gibt.")
                }
            }
        }

        SettingsHeader {
            objectName: "examLanguageHeader"
            visible: !content.compact
            text: qsTr("Offizielle Prüfungssprache")
        }
        Repeater {
            model: controller.examLanguages
            delegate: RadioRow {
                required property var model
                objectName: "examLanguage_" + model.languageId
                title: model.emoji + " " + model.title
                subtitle: model.subtitle
                selected: model.selected
                showDivider: !content.compact
                onClicked: controller.changeLanguage(model.languageId)
            }
        }

        SettingsHeader { visible: !content.compact; text: qsTr("Zusätzliche Übersetzung") }
        Repeater {
            model: content.compact ? null : controller.translations
            delegate: RadioRow {
                required property var model
                objectName: "translation_" + (model.languageId.length > 0 ? model.languageId : "none")
                title: model.languageId.length > 0 ? model.emoji + " " + model.title : qsTr("Keine Übersetzung anzeigen")
                subtitle: model.subtitle
                selected: model.selected
                onClicked: controller.changeSecondaryLanguage(model.languageId)
            }
        }
    }
}
