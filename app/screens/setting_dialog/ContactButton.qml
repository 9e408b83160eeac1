import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Api
import Nuvra.Theme
import Nuvra.Widgets

// The help page's floating "Kontakt": a choice between the learner's school (with a learner)
// and the app's developer. The choice closes before the page opens, which the holder pushes.
RoundButton {
    id: button
    objectName: "contactButton"

    signal contactRequested(bool isDeveloperCard)

    readonly property Component choiceDialog: Component {
        BannerDialog {
            id: choice
            objectName: "contactChoice"
            destroyOnClose: true
            title: qsTr("Kontakt aufnehmen")
            text: qsTr("Wende dich bei Fragen zu deiner Ausbildung an deine Fahrschule und bei Fragen/Problemen zur App an den Entwickler")
            image: "assets/banner/banner_11_contact_support.webp"

            Column {
                x: 16
                width: parent.width - 32
                spacing: 2
                bottomPadding: 16
                SimpleTonalButton {
                    objectName: "contactChoiceSchool"
                    visible: ApiProvider.hasLearner
                    width: parent.width
                    text: qsTr("Deine Fahrschule")
                    type: SimpleTonalButton.Type.Upper
                    pressAction: () => { choice.close(); button.contactRequested(false) }
                }
                SimpleTonalButton {
                    objectName: "contactChoiceDeveloper"
                    width: parent.width
                    text: qsTr("Entwickler der App")
                    type: ApiProvider.hasLearner ? SimpleTonalButton.Type.Lower : SimpleTonalButton.Type.Single
                    pressAction: () => { choice.close(); button.contactRequested(true) }
                }
            }
        }
    }

    function showHelpTopicsDialog() {
        return Dialogs.open(choiceDialog, {})
    }

    radius: 16
    height: 56
    leftPadding: 16
    rightPadding: 20
    highlighted: true
    Material.accent: Theme.colors.primary
    Material.elevation: 6
    onClicked: showHelpTopicsDialog()
    contentItem: Row {
        spacing: 8
        PathIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 22
            color: Theme.colors.onPrimary
            // a contact card with a telephone
            path: "M2 4h20v16H2z M4 6v12h16V6z M9 8a2 2 0 1 1 0 4 2 2 0 1 1 0-4z M5 16c0-2 2-3 4-3s4 1 4 3z M15 8h4v1.5h-4z M15 11h4v1.5h-4z"
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Kontakt")
            font: Theme.text.labelLarge.font
            color: Theme.colors.onPrimary
        }
    }
}
