import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The catalogue versions to choose from; `compact` (the dialog) lists only catalogues with more
// than one version, without the info card and the module lines. A choice the server took closes
// what holds the content (`chosen`).
Column {
    id: content
    objectName: "catalogSettingsContent"

    property bool compact: false
    readonly property alias controller: controller
    signal chosen

    width: parent ? parent.width : 400
    spacing: 0

    CatalogSettingsController {
        id: controller
        compact: content.compact
        onFailed: failure => DialogExtension.handle(failure)
        onChosen: content.chosen()
    }

    SimpleCard {
        visible: !content.compact
        width: parent.width
        title: qsTr("Info")
        Label {
            Layout.fillWidth: true
            Layout.margins: 16
            wrapMode: Text.Wrap
            text: qsTr("Sobald neue Prüfungsfragen erscheinen, stehen sie dir hier für eine gewisse Übergangszeit zur Auswahl.")
        }
    }

    Label {
        objectName: "noCatalogSettings"
        visible: content.compact && rowsRepeater.count === 0
        width: parent.width
        padding: 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Keine Katalogeinstellungen verfügbar.")
    }

    Repeater {
        id: rowsRepeater
        model: controller.rows
        delegate: Loader {
            id: slot
            required property var model
            width: content.width
            sourceComponent: model.heading ? heading : version
            // The list's form is handed in, since a row being taken down no longer reaches the
            // list; its entry goes first, so the rows read it as `row?.`.
            onLoaded: {
                item.row = Qt.binding(() => slot.model)
                item.compact = Qt.binding(() => content.compact)
            }
        }
    }

    Component {
        id: heading
        Column {
            id: headingRow
            property var row: ({})
            property bool compact: false
            width: parent ? parent.width : 0
            topPadding: 16
            Label {
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                text: headingRow.compact ? headingRow.row?.text ?? ""
                                         : Intl.tr("Katalog {value}", { value: headingRow.row?.text ?? "" })
                font: headingRow.compact ? Theme.text.titleMedium.font : Theme.text.headlineSmall.font
                wrapMode: Text.Wrap
            }
            Label {
                visible: !headingRow.compact
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                bottomPadding: 8
                text: Intl.trPlural("Betrifft die Module {text}", headingRow.row?.moduleCount ?? 0,
                                    { text: headingRow.row?.modules ?? "" })
                color: Theme.colors.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }

    Component {
        id: version
        RadioRow {
            property var row: ({})
            property bool compact: false
            objectName: "catalogVersion_" + (row?.versionId ?? 0)
            title: Intl.tr(row?.text ?? "")
            subtitle: Intl.tr(row?.subtitle ?? "", { value: row?.validFrom ?? "" })
            selected: row?.selected ?? false
            showDivider: !compact
            onClicked: controller.choose(row.catalogId, row.versionId)
        }
    }
}
