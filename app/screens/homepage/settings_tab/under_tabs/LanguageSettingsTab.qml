import QtQuick
import Nuvra.Settings

// The page "Sprache".
SettingsPage {
    objectName: "languageSettingsTab"
    title: qsTr("Sprache")

    LanguageSettingsContent {}
}
