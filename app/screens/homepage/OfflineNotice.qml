import QtQuick
import QtQuick.Controls
import Nuvra.Homepage
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// A strip along the window's bottom edge while the back-end cannot be reached (answers go on
// being counted and wait in the queue, whose size it shows; gone at the server's next answer), and
// while a write will never arrive: what, when and why, until the learner discards it. The root
// view gives it room of its own below the pages, so it covers none of their controls.
Rectangle {
    id: notice
    objectName: "offlineNotice"

    property alias controller: controller
    // The texts elide or wrap within the strip.
    readonly property real rowRoom: width - 24 - 18 - 8

    visible: controller.shown
    color: Theme.colors.inverseSurface
    implicitWidth: lines.implicitWidth + 24
    implicitHeight: lines.implicitHeight + 12

    OfflineNoticeController { id: controller }

    Column {
        id: lines
        anchors.centerIn: parent
        spacing: 4

        Row {
            visible: controller.offline
            spacing: 8

            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: Icons.errorOutline
                color: Theme.colors.onInverseSurface
                size: 18
            }
            Label {
                objectName: "offlineNoticeText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, notice.rowRoom - (pending.visible ? pending.implicitWidth + 8 : 0))
                elide: Text.ElideRight
                text: qsTr("Offline – Antworten werden später gesendet")
                color: Theme.colors.onInverseSurface
                font: Theme.text.bodyMedium.font
            }
            Label {
                id: pending
                objectName: "offlineNoticePending"
                anchors.verticalCenter: parent.verticalCenter
                visible: controller.pendingWrites > 0
                text: Intl.tr("Ausstehend: {amount}", { amount: controller.pendingWrites })
                color: Theme.colors.onInverseSurface
                font: Theme.text.labelMedium.font
            }
        }

        Row {
            visible: controller.undelivered.length > 0
            spacing: 8

            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: Icons.errorOutline
                color: Theme.colors.inversePrimary
                size: 18
            }
            Label {
                objectName: "offlineNoticeUndelivered"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 560, notice.rowRoom - discard.implicitWidth - 8)
                wrapMode: Text.Wrap
                text: controller.undelivered
                color: Theme.colors.onInverseSurface
                font: Theme.text.bodyMedium.font
            }
            Button {
                id: discard
                objectName: "offlineNoticeDiscard"
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: qsTr("Verwerfen")
                onClicked: controller.discardUndelivered()
                contentItem: Label {
                    text: discard.text
                    color: Theme.colors.inversePrimary
                    font: Theme.text.labelLarge.font
                }
            }
        }
    }
}
