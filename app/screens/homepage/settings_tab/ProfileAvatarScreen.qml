import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// The home page's settings tab: the school's logo or the edition's banner in the app bar, and
// the settings list, centred and at most 768 px wide.
Page {
    id: page
    objectName: "profileAvatarScreen"

    header: SimpleAppBar {
        objectName: "settingsTabAppBar"
        DynamicWhitelabelAppBar {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Flickable {
        anchors.fill: parent
        contentHeight: list.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        SettingsOptionsList {
            id: list
            y: 8
            width: Math.min(page.width, 768)
            x: (page.width - width) / 2
            cardColor: Theme.cardColor
            dividerColor: Theme.scaffoldBackgroundColor
        }
    }
}
