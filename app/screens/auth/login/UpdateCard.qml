import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// Why the app has to be updated, and the way to the download page.
SimpleCard {
    innerPadding: 24

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 16

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Gute Neuigkeiten, es hat sich etwas verbessert!")
            font: Theme.text.headlineSmall.font
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: SignInFrame.mainEdition
                  ? qsTr("Nuvra hat ein neues Update bekommen, um die App zu nutzen musst du dieses Downloaden, klicke dafür einfach auf ok.")
                  : Intl.tr("Die {name} App hat ein neues Update bekommen, um die App zu nutzen musst du dieses Downloaden, klicke dafür einfach auf ok.", { name: SignInFrame.editionTitle })
        }
        SimpleButton {
            objectName: "update_download"
            Layout.fillWidth: true
            text: qsTr("Update herunterladen")
            pressAction: () => SignInFrame.openDownloadPage()
        }
    }
}
