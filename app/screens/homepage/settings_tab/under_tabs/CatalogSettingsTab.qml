import QtQuick
import Nuvra.Frame
import Nuvra.Settings

// The page "Prüfungsfragen"; a version the server took returns to the settings list.
SettingsPage {
    id: page
    objectName: "catalogSettingsTab"
    title: qsTr("Prüfungsfragen")

    CatalogSettingsContent {
        onChosen: Navigation.pop(page)
    }
}
