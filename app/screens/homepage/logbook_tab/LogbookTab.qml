import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.L17
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LogbookTab

// "Fahrtenbuch": the filter chips and the drives by segment, or the first steps while there is
// no drive; export and settings in the app bar, "Neue Fahrt" floating. The editor, the settings
// and the car and companion pages open on the navigator this tab lives in.
Page {
    id: tab
    objectName: "logbookTab"

    readonly property alias controller: controller

    function navigatorOf(): var {
        for (let item = tab.parent; item; item = item.parent) {
            if (item.navigatorModel !== undefined)
                return item.navigatorModel
        }
        return null
    }
    function open(page: string, properties: var) {
        const navigator = navigatorOf()
        if (navigator && typeof navigator.push === "function")
            navigator.push(page, properties)
        else
            AppNavigator.push(page, properties, "page")
    }
    function createEntry() { open("LogbookEntryScreen", {}) }

    LogbookTabController { id: controller }

    header: SimpleAppBar {
        title: qsTr("Fahrtenbuch")
        actions: [
            ToolButton {
                objectName: "logbookExport"
                ToolTip.text: qsTr("Fahrtenbuch exportieren")
                ToolTip.visible: hovered
                contentItem: PathIcon { path: L17Style.download; size: 24; color: Theme.colors.onSurface }
                onClicked: LogbookDialogs.showLogbookExportDialog()
            },
            ToolButton {
                objectName: "logbookSettings"
                ToolTip.text: qsTr("Fahrtenbuch Einstellungen")
                ToolTip.visible: hovered
                contentItem: PathIcon { path: L17Style.editNote; size: 24; color: Theme.colors.onSurface }
                onClicked: tab.open("L17SettingsTab", {})
            }
        ]
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        z: 2
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Item {
        id: body
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(768, parent.width)
        visible: controller.error === ""

        LogbookInitialGuideCard {
            anchors.fill: parent
            visible: !controller.hasEntries
            hasCars: controller.hasCars
            hasCompanions: controller.hasCompanions
            hasEntries: controller.hasEntries
            onAddCar: LogbookDialogs.showCarPersistDialog("", null)
            onAddCompanion: LogbookDialogs.showCompanionPersistDialog("", null)
            onCreateEntry: tab.createEntry()
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            visible: controller.hasEntries
            spacing: 8

            Flickable {
                objectName: "logbookFilterBar"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.preferredHeight: 32
                contentWidth: chips.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                clip: true

                Row {
                    id: chips
                    spacing: 8

                    Button {
                        id: incompleteChip
                        objectName: "incompleteChip"
                        visible: controller.incompleteCount > 0 || controller.incompleteOnly
                        height: 32
                        topInset: 0
                        bottomInset: 0
                        checkable: true
                        checked: controller.incompleteOnly
                        flat: !checked
                        highlighted: checked
                        text: Intl.tr("Unvollständig ({value})", { value: String(controller.incompleteCount) })
                        onToggled: controller.incompleteOnly = checked
                    }
                    DropdownFilterChip {
                        objectName: "carChip"
                        label: value.length > 0 ? controller.cars.labelOf(value) : qsTr("Auto")
                        value: controller.selectedCar
                        choices: controller.cars
                        onChosen: value => controller.chooseCar(value)
                    }
                    DropdownFilterChip {
                        objectName: "companionChip"
                        label: value.length > 0 ? controller.companions.labelOf(value) : qsTr("Begleiter")
                        value: controller.selectedCompanion
                        choices: controller.companions
                        onChosen: value => controller.chooseCompanion(value)
                    }
                }
            }

            // Every filter change brings the list in anew.
            LogbookDetailEntries {
                id: entries
                objectName: "logbookEntries"
                Layout.fillWidth: true
                Layout.fillHeight: true
                cards: controller.cards
                refreshing: controller.refreshing
                onRefresh: controller.refresh()
                onEntryOpened: entryId => tab.open("LogbookEntryScreen", { entry: entryId })
                readonly property int changeKey: controller.changeCounter
                onChangeKeyChanged: switched.restart()
                NumberAnimation on opacity {
                    id: switched
                    running: false
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    RoundButton {
        objectName: "logbookCreate"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        highlighted: true
        visible: controller.error === ""
        ToolTip.text: qsTr("Neue Fahrt")
        ToolTip.visible: hovered
        contentItem: PathIcon { path: L17Style.add; size: 24; color: Theme.colors.onPrimary }
        onClicked: tab.createEntry()
    }
}
