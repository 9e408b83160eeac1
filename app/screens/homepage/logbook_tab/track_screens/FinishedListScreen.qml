import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog
import Nuvra.TrackScreens

// The 1000-km milestone: confetti once, then the ways to reach the driving school for the next
// step of the training.
BaseWaveScreen {
    id: page
    objectName: "finishedListScreen"
    headerHeight: 400

    readonly property alias controller: controller
    readonly property string brandFamily: brandFont.status === FontLoader.Ready ? brandFont.name : "FontAwesome"
    // Font Awesome 4.7's telephone, chat brand and letter.
    readonly property var glyphs: ({ "phone": "\uf095", "messaging": "\uf232", "mail": "\uf0e0" })

    FinishedListController {
        id: controller
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
    }

    FontLoader {
        id: brandFont
        source: controller.brandFont
    }

    // A page is built once; a theme change repaints it without coming here again.
    Component.onCompleted: {
        const root = DialogHost.root
        if (root && root.playConfetti)
            root.playConfetti()
    }

    Column {
        id: column
        width: Math.min(Edition.optimalMaxScreenWidth, page.width - 32)
        x: (page.width - width) / 2
        topPadding: 64
        bottomPadding: 24
        spacing: 8

        NuvraEmoji {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            text: "🥳"
        }
        Label {
            objectName: "finishedHeadline"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Geschafft!")
            font.pixelSize: Theme.text.displaySmall.font.pixelSize
            font.weight: Font.Bold
            color: Theme.colors.onPrimary
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Du hast 1000 Kilometer erreicht")
            font: Theme.text.titleMedium.font
            color: Theme.colors.onPrimary
        }
        SimpleCard {
            objectName: "finishedNextSteps"
            width: parent.width
            title: qsTr("Nächsten Schritte")
            innerPadding: 16

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Setze dich nun mit deiner Fahrschule in Verbindung, um mit deiner Ausbildung fortzufahren.")
                color: Theme.colors.onSurfaceVariant
            }
            Repeater {
                model: controller.contactRows
                delegate: ContactRow {
                    id: contactRow
                    required property string key
                    required property string label
                    required property string value
                    objectName: "finishedContact_" + contactRow.key
                    Layout.fillWidth: true
                    title: Intl.tr(contactRow.label)
                    subtitle: contactRow.value
                    glyph: page.glyphs[contactRow.key] ?? ""
                    glyphFamily: page.brandFamily
                    tint: controller.symbolColor
                    onClicked: controller.open(contactRow.key)
                }
            }
        }
        SimpleButton {
            objectName: "finishedUnderstood"
            width: parent.width
            text: qsTr("Verstanden")
            pressAction: () => {
                if (page.navigator && page.navigator.depth > 1)
                    page.navigator.pop()
            }
        }
    }
}
