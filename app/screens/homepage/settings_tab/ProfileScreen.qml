import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The user page: the avatar, the name as stored, the ticket card and the account deletion.
SettingsPage {
    id: page
    objectName: "profileScreen"
    title: qsTr("Benutzer")

    readonly property alias controller: controller
    property var bannerDialog: null

    function askForDeletion() {
        Dialogs.open(confirmDialog, { controller: controller, confirmAction: () => page.warnBeforeDeletion() })
    }

    function warnBeforeDeletion() {
        const button = Dialogs.bannerButton.createObject(page, { text: qsTr("Weiter"), action: () => controller.deleteAccount() })
        page.bannerDialog = Dialogs.open(Dialogs.bannerDialog, {
            objectName: "accountDeletionBanner",
            image: "assets/banner/banner_4_stop_police.webp",
            title: qsTr("Achtung Konto löschen!"),
            text: qsTr("Möchtest du wirklich deinen Account löschen? Diese Aktion kann nicht mehr rückgängig gemacht werden. Tu dies nicht, wenn du deine Ausbildung bei deiner Fahrschule noch nicht abgeschlossen hast. Es kann bis zu 30 Werktage dauern bis deine Daten gelöscht werden."),
            button: button
        })
    }

    ProfileController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
        onDeletionFailed: if (page.bannerDialog) page.bannerDialog.close()
        onDeleted: if (page.bannerDialog) page.bannerDialog.close()
    }

    Item { width: 1; height: 16 }
    AvatarCircle {
        objectName: "profileAvatar"
        anchors.horizontalCenter: parent.horizontalCenter
        scale_: 3
        name: controller.avatarName
        pictureUrl: controller.picture.toString()
    }
    Label {
        objectName: "profileName"
        width: parent.width
        topPadding: 16
        bottomPadding: 16
        horizontalAlignment: Text.AlignHCenter
        text: controller.name
        font: Theme.text.headlineSmall.font
        wrapMode: Text.Wrap
    }
    TicketCard {
        width: parent.width
        controller: controller
    }
    Item { width: 1; height: 16 }
    ItemDelegate {
        objectName: "accountDeletionTile"
        width: parent.width
        height: 64
        onClicked: page.askForDeletion()
        contentItem: Row {
            spacing: 16
            PathIcon { anchors.verticalCenter: parent.verticalCenter; path: SettingsIcons.path("delete"); color: Theme.colors.error }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Label { text: qsTr("Account löschen"); color: Theme.colors.error; font: Theme.text.bodyLarge.font }
                Label { text: qsTr("Lösche dein Benutzerkonto permanent"); color: Theme.colors.error; font: Theme.text.bodySmall.font }
            }
        }
    }

    Component {
        id: confirmDialog
        AccountDeletionConfirmDialog { destroyOnClose: true }
    }
}
