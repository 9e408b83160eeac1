import QtQuick
import Nuvra.Settings

// The page "Benachrichtigungen".
SettingsPage {
    objectName: "notificationSettingsTab"
    title: qsTr("Benachrichtigungen")

    NotificationSettingsContent {}
}
