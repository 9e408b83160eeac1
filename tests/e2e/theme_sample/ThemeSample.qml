import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme

// A page with the shared controls, coloured the way the app colours them.
Rectangle {
    anchors.fill: parent
    color: Theme.scaffoldBackgroundColor

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Rectangle {
        id: appBar
        width: parent.width
        height: 56
        color: Theme.appBarBackground
        Text {
            anchors.centerIn: parent
            text: "Einstellungen"
            font: Theme.appBarTitle.font
            color: Theme.appBarTitle.color
        }
    }

    ColumnLayout {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 12

        Text {
            text: "Prüfungssimulation"
            font: Theme.text.headlineSmall.font
            color: Theme.text.headlineSmall.color
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Beantworte 30 Fragen aus allen Modulen. Du hast 45 Minuten Zeit."
            font: Theme.text.bodyMedium.font
            color: Theme.text.bodyMedium.color
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 84
            radius: Theme.roundedRectangleRadius
            color: Theme.cardColor
            Column {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 4
                Text { text: "Grundwissen"; font: Theme.text.titleLarge.font; color: Theme.text.titleLarge.color }
                Text { text: "82 % richtig beantwortet"; font: Theme.text.titleSmall.font; color: Theme.text.titleSmall.color }
            }
        }
        RowLayout {
            spacing: 12
            Button { text: "Starten"; highlighted: true; Material.background: Theme.filledButtonBackground }
            Button { text: "Später"; flat: true; Material.foreground: Theme.textButtonForeground }
            Switch { checked: true; text: "Vorlesen" }
        }
        TextField { Layout.fillWidth: true; placeholderText: "Frage suchen" }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: Theme.colors.primaryContainer
            radius: 12
            Text {
                anchors.centerIn: parent
                text: "Tagesziel erreicht"
                color: Theme.colors.onPrimaryContainer
                font: Theme.text.labelLarge.font
            }
        }
    }
}
