import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Homepage
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// A small banner while the back-end cannot be reached (answers go on being counted and wait in
// the queue, whose size it shows; gone at the server's next answer), and while a write will
// never arrive: what, when and why, until the learner discards it.
Rectangle {
    id: notice
    objectName: "offlineNotice"

    property alias controller: controller

    visible: controller.shown
    radius: 8
    color: Theme.colors.inverseSurface
    implicitWidth: lines.implicitWidth + 24
    implicitHeight: lines.implicitHeight + 12

    OfflineNoticeController { id: controller }

    ColumnLayout {
        id: lines
        anchors.centerIn: parent
        width: Math.min(implicitWidth, notice.width - 24)
        spacing: 4

        RowLayout {
            visible: controller.offline
            spacing: 8
            Layout.fillWidth: true

            PathIcon {
                path: Icons.errorOutline
                color: Theme.colors.onInverseSurface
                size: 18
            }
            Label {
                objectName: "offlineNoticeText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: qsTr("Offline – Antworten werden später gesendet")
                color: Theme.colors.onInverseSurface
                font: Theme.text.bodyMedium.font
            }
            Label {
                objectName: "offlineNoticePending"
                visible: controller.pendingWrites > 0
                text: Intl.tr("Ausstehend: {amount}", { amount: controller.pendingWrites })
                color: Theme.colors.onInverseSurface
                font: Theme.text.labelMedium.font
            }
        }

        RowLayout {
            visible: controller.undelivered.length > 0
            spacing: 8
            Layout.fillWidth: true

            PathIcon {
                path: Icons.errorOutline
                color: Theme.colors.inversePrimary
                size: 18
            }
            Label {
                objectName: "offlineNoticeUndelivered"
                Layout.fillWidth: true
                Layout.maximumWidth: 560
                wrapMode: Text.Wrap
                text: controller.undelivered
                color: Theme.colors.onInverseSurface
                font: Theme.text.bodyMedium.font
            }
            Button {
                id: discard
                objectName: "offlineNoticeDiscard"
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
