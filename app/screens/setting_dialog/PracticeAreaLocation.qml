import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog

// Where a practice area is: a map at its position, or one row with its web address or its
// postal address, which opens outside the app. Clipped to its rounded shape.
Rectangle {
    id: card
    objectName: "practiceAreaLocation"

    property string text

    implicitHeight: controller.hasPosition ? 400 : row.implicitHeight
    radius: 12
    color: Theme.cardColor
    clip: true

    PracticeAreaLocationController {
        id: controller
        text: card.text
        onSnackbarRequested: message => SnackBars.showNuvraSnackbar(message)
    }

    ClickableDynamicMap {
        objectName: "practiceAreaMap"
        visible: controller.hasPosition
        anchors.fill: parent
        latitude: controller.latitude
        longitude: controller.longitude
    }

    ItemDelegate {
        id: row
        objectName: "practiceAreaLink"
        visible: !controller.hasPosition
        width: parent.width
        height: 56
        onClicked: controller.open()
        contentItem: Row {
            spacing: 16
            Label {
                objectName: controller.isWebUrl ? "practiceAreaGlobe" : "practiceAreaPlace"
                anchors.verticalCenter: parent.verticalCenter
                // Font Awesome 4.7: globe, map marker
                text: controller.isWebUrl ? "\uf0ac" : "\uf041"
                font.family: "FontAwesome"
                font.pixelSize: 22
                color: Theme.primaryForeground
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: row.availableWidth - 80
                text: card.text
                elide: Text.ElideRight
                font: Theme.text.bodyLarge.font
                color: Theme.colors.onSurface
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf08e"  // open in a new window
                font.family: "FontAwesome"
                font.pixelSize: 18
                color: Theme.colors.onSurfaceVariant
            }
        }
    }
}
