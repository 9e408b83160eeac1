import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Homepage
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// A strip along the window's bottom edge while the back-end cannot be reached: answers go on
// being counted and wait in the queue, whose size it shows. Gone at the server's next answer.
// The root view gives it room of its own below the pages, so it covers none of their controls.
Rectangle {
    id: notice
    objectName: "offlineNotice"

    property alias controller: controller

    visible: controller.shown
    color: Theme.colors.inverseSurface
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12

    OfflineNoticeController { id: controller }

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, notice.width - 24)
        spacing: 8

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
}
