import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LogbookExport

// The logbook export: the whole logbook, or chosen segments, companions or cars. "Herunterladen"
// closes the dialog; the document is asked for and saved after it.
BannerDialog {
    id: dialog
    objectName: "logbookExportDialog"

    readonly property alias controller: controller

    title: qsTr("Fahrtenbuch exportieren")
    text: qsTr("Speichere dein Fahrtenbuch als druckbares Dokument (pdf)")
    image: "assets/banner/banner_12_pdf_export.webp"
    implicitWidth: Math.min(420 + leftPadding + rightPadding, parent ? parent.width - 32 : 420)
    button: BannerDialogButton {
        text: qsTr("Herunterladen")
        disabled: !controller.canDownload
        action: () => {
            dialog.close()
            controller.download()
        }
    }

    ExportDialogController {
        id: controller
    }

    ColumnLayout {
        width: Math.min(parent ? parent.width : 420, 420)
        height: Math.min(implicitHeight, 560)
        spacing: 8

        ErrorScreen {
            visible: !controller.hasStudent
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            message: qsTr("student is null")
        }

        ComboBox {
            id: kinds
            objectName: "logbookExportKind"
            visible: controller.hasStudent
            Layout.fillWidth: true
            model: controller.typeLabels.map(label => Intl.tr(label))
            currentIndex: controller.selectedType
            onActivated: index => controller.selectedType = index
        }

        ListView {
            objectName: "logbookExportValues"
            visible: controller.hasStudent && count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 560 - kinds.height - 8)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: controller.values
            delegate: CheckDelegate {
                required property int index
                required property string title
                required property bool ticked
                objectName: "logbookExportValue_" + title
                width: ListView.view.width
                height: 40
                text: title
                checked: ticked
                onClicked: controller.toggle(index)
            }
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
