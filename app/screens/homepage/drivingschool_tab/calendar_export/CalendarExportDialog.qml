import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.CalendarExport

// "Kalender exportieren": the learner's subscription link with a copy button and the help pages
// of three calendar programs. Without a learner it shows the error card instead.
ModalDialog {
    id: dialog
    objectName: "calendarExportDialog"

    implicitWidth: 480

    CalendarExportController { id: controller }

    contentItem: Item {
        implicitWidth: controller.hasStudent ? content.implicitWidth : missingStudent.implicitWidth
        implicitHeight: controller.hasStudent ? content.implicitHeight : missingStudent.implicitHeight

        ErrorCard {
            id: missingStudent
            anchors.fill: parent
            visible: !controller.hasStudent
            message: qsTr("student is null")
        }

        ColumnLayout {
            id: content
            anchors.fill: parent
            visible: controller.hasStudent
            spacing: 12
            Label {
                objectName: "calendarExportTitle"
                Layout.fillWidth: true
                text: qsTr("Kalender exportieren")
                wrapMode: Text.Wrap
                font: Theme.text.headlineSmall.font
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Du kannst diesen Link in deinem Kalender hinzufügen, dann werden deine Termine immer aktualisiert.")
            }
            Repeater {
                model: [
                    { vendor: "google", text: qsTr("Anleitung für Google Kalendar") },
                    { vendor: "apple", text: qsTr("Anleitung für Apple Kalender") },
                    { vendor: "outlook", text: qsTr("Anleitung für Outlook") }
                ]
                Label {
                    id: helpLink
                    required property var modelData
                    objectName: "calendarHelp_" + modelData.vendor
                    text: modelData.text
                    font.underline: true
                    color: controller.helpLinkColor
                    TapHandler { onTapped: controller.openHelp(helpLink.modelData.vendor) }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "calendarExportLink"
                    Layout.fillWidth: true
                    text: controller.link
                    elide: Text.ElideRight
                    font.underline: true
                    color: Theme.colors.primary
                    TapHandler { onTapped: controller.copyLink() }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
                ToolButton {
                    objectName: "calendarExportCopy"
                    padding: 6
                    contentItem: PathIcon {
                        size: 15
                        color: Theme.colors.primary
                        path: "M16 1H4a2 2 0 0 0-2 2v14h2V3h12z M8 5h11a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2z M8 7v14h11V7z"
                    }
                    onClicked: controller.copyLink()
                }
            }
            Button {
                objectName: "calendarExportClose"
                Layout.alignment: Qt.AlignRight
                flat: true
                text: qsTr("Schließen")
                Material.foreground: Theme.colors.primary
                onClicked: dialog.close()
            }
        }
    }
}
