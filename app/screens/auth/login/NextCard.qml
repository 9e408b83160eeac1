import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// The welcome card of the intro: who the app is for, and "Weiter".
SimpleCard {
    id: card

    property var nextAction: null
    property bool wide: true

    innerPadding: 24

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "👋"
            font.pixelSize: 48
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Willkommen!")
            font: Theme.text.headlineSmall.font
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            elide: Text.ElideRight
            text: SignInFrame.mainEdition
                  ? qsTr("Nuvra wird dich auf deinem Weg zum Führerschein begleiten. Von der Organisation deiner Fahrstunden, bis aufs ideale Vorbereiten auf deine Prüfungen, ist alles dabei!")
                  : Intl.tr("Die {name} App wird dich auf deinem Weg zum Führerschein begleiten. Von der Organisation deiner Fahrstunden, bis aufs ideale Vorbereiten auf deine Prüfungen, ist alles dabei!", { name: SignInFrame.editionTitle })
        }
        SimpleButton {
            objectName: "splash_next"
            Layout.fillWidth: true
            Layout.bottomMargin: card.wide ? 0 : 16
            text: qsTr("Weiter")
            pressAction: card.nextAction
        }
    }
}
