import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// "Aufgaben": the open balance and the to-dos; an open to-do, or the button below them, opens a
// mail that sends the school a document.
Item {
    id: page
    objectName: "studentTodoTab"

    property bool active: true
    readonly property alias controller: controller

    TodoTabController {
        id: controller
        cardColor: Theme.cardColor
        light: !Theme.dark
        onFailed: failure => DialogExtension.handle(failure)
        // Only while the tab is on screen.
        onMailFailed: if (page.visible) SnackBars.showNuvraSnackbar(qsTr("Konnte Mail Client nicht öffnen"))
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    EmptyView {
        anchors.centerIn: parent
        visible: controller.error === "" && !controller.hasBalance && controller.entries.count === 0
        iconPath: DrivingSchoolIcons.book
        text: qsTr("Keine Aufgaben")
    }

    Flickable {
        id: flick
        objectName: "todoList"
        anchors.fill: parent
        visible: controller.error === "" && (controller.hasBalance || controller.entries.count > 0)
        contentHeight: content.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 32, 768)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            SimpleCard {
                objectName: "openBalanceCard"
                Layout.fillWidth: true
                visible: controller.hasBalance
                cardColor: controller.balanceColor
                innerPadding: 16
                RowLayout {
                    Layout.fillWidth: true
                    Label { Layout.fillWidth: true; text: qsTr("Offener Betrag "); font.bold: true; color: "white" }
                    Label { objectName: "openBalanceAmount"; text: controller.balanceText; font.bold: true; color: "white" }
                }
            }

            EducationListView {
                Layout.fillWidth: true
                visible: controller.entries.count > 0
                model: controller.entries
                // A done to-do has no action: only the school ticks it off.
                tapAction: (row, entry) => {
                    if (entry.done)
                        return false
                    controller.sendDocument(entry.toDo)
                    return true
                }
            }

            Button {
                objectName: "sendDocumentButton"
                Layout.alignment: Qt.AlignHCenter
                visible: controller.entries.count > 0
                flat: true
                text: qsTr("Dokument an Fahrschule senden")
                icon.source: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill-rule='evenodd' d='" + DrivingSchoolIcons.mail + "'/></svg>"
                onClicked: controller.sendDocument(-1)
            }
        }
    }

    PullToRefresh {
        flickable: flick
        visible: flick.visible
        active: page.active
        refreshing: controller.busy
        onRefresh: controller.refresh()
    }
}
