import QtQuick
import QtQuick.Controls
import Nuvra.Widgets
import Nuvra.Settings

// The home page's offer of the catalogue versions: the compact list in a banner dialog that a
// tap beside it does not close; "Fertig", or a version the server took, closes it.
BannerDialog {
    id: dialog
    objectName: "questionCatalogDialog"

    title: qsTr("Prüfungsfragen")
    text: qsTr("Wähle die Fragen aus die zu deinem Prüfungsdatum passen")
    image: "assets/banner/banner_4_stop_police.webp"
    closePolicy: Popup.NoAutoClose
    button: BannerDialogButton { text: qsTr("Fertig") }

    CatalogSettingsContent {
        compact: true
        onChosen: dialog.close()
    }
}
