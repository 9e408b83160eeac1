import QtQuick
import Nuvra.Frame
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab

// "Unterlagen": one entry per learning resource of the module, ticked once viewed. A tap opens
// the resource or downloads its one PDF, with a bar while it loads.
Rectangle {
    id: card

    property alias examModelId: controller.examModelId
    readonly property alias controller: controller

    objectName: "learningResourcesCard"
    color: Theme.cardColor
    radius: 12
    implicitHeight: content.height

    LearningResourcesController {
        id: controller
        navigator: Navigation.of(card)
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
        onFailed: failure => DialogExtension.handle(failure)
    }

    ResourceIcons { id: icons }

    Column {
        id: content
        width: parent.width
        padding: 16
        spacing: 8

        Label {
            text: qsTr("Unterlagen")
            font: Theme.text.headlineSmall.font
            color: Theme.colors.onSurface
            bottomPadding: -4
        }

        Repeater {
            model: controller.resources
            delegate: Rectangle {
                id: entry
                required property int index
                required property string title
                required property int icon
                required property bool viewed

                objectName: "learningResource" + index
                width: content.width - 32
                height: 48
                radius: 8
                color: Theme.colors.primary

                PathIcon {
                    id: kind
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    path: icons.of(entry.icon)
                    size: 24
                    color: Theme.colors.onPrimary
                }
                Label {
                    anchors.left: kind.right
                    anchors.leftMargin: 4
                    anchors.right: tick.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.title
                    font.bold: true
                    color: Theme.colors.onPrimary
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
                PathIcon {
                    id: tick
                    objectName: "learningResourceViewed" + entry.index
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    path: entry.viewed
                          ? "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zm-2 15l-5-5 1.4-1.4 3.6 3.6 7.6-7.6L19 8z"
                          : "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zm0 2a8 8 0 1 1 0 16 8 8 0 1 1 0-16z"
                    size: 24
                    color: Theme.colors.onPrimary
                }
                TapHandler {
                    onTapped: controller.open(entry.index)
                }
            }
        }

        ProgressBar {
            objectName: "learningResourceProgress"
            width: content.width - 32
            visible: controller.busy
            indeterminate: true
        }
    }
}
