import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.CalendarExport
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// The learner's education: appointments, to-dos, practice and theory as sub-tabs under the
// school's name or logo, or the loading and failure pages while the view is not there.
Page {
    id: tab
    objectName: "drivingSchoolTab"

    readonly property alias controller: controller

    DrivingSchoolTabController {
        id: controller
        useWhitelabel: ThemeChoices.useWhitelabel
        onFailed: failure => DialogExtension.handle(failure)
    }

    header: SimpleAppBar {
        objectName: "drivingSchoolAppBar"
        visible: controller.state !== "noLearner" && !(controller.state === "loaded" && controller.tabCount === 0)
        title: controller.logo.toString() === "" ? controller.title : ""
        actions: [
            ToolButton {
                objectName: "calendarExportAction"
                visible: controller.showExport
                ToolTip.text: qsTr("Kalender exportieren")
                ToolTip.visible: hovered
                contentItem: PathIcon { path: DrivingSchoolIcons.calendarExport; size: 24; color: Theme.colors.onSurface }
                onClicked: Dialogs.open(exportDialog, {})
            },
            ToolButton {
                objectName: "contactSchoolAction"
                ToolTip.text: qsTr("Fahrschule kontaktieren")
                ToolTip.visible: hovered
                contentItem: PathIcon { path: DrivingSchoolIcons.phone; size: 24; color: Theme.colors.onSurface }
                onClicked: Navigation.push(tab, "DrivingSchoolInfoScreen", { isDeveloperCard: false })
            }
        ]

        SimpleNetworkImage {
            objectName: "schoolLogo"
            visible: controller.logo.toString() !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            height: 36
            width: 160
            address: controller.logo.toString()
        }
    }

    Loader {
        anchors.fill: parent
        active: controller.state === "noLearner" || (controller.state === "loaded" && controller.tabCount === 0)
        sourceComponent: ErrorScreen { message: controller.state === "noLearner" ? qsTr("student is null") : "no tabs" }
    }

    ColumnLayout {
        objectName: "educationLoading"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        visible: controller.state === "loading"
        spacing: 8
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Daten werden geladen")
            font: Theme.text.titleLarge.font
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Dies kann etwas dauern da die Daten vom Server der Fahrschule kommen")
            color: "#FF9E9E9E"
        }
        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
    }

    ColumnLayout {
        objectName: "educationFailed"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        visible: controller.state === "failed"
        spacing: 8
        PathIcon { Layout.alignment: Qt.AlignHCenter; path: DrivingSchoolIcons.cloudOff; size: 48; color: "#FF9E9E9E" }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Daten konnten nicht geladen werden")
            font: Theme.text.titleLarge.font
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Möglicherweise ist der Server der Fahrschule momentan nicht erreichbar.")
            color: "#FF9E9E9E"
        }
        Button {
            objectName: "educationRetry"
            Layout.alignment: Qt.AlignHCenter
            visible: !controller.busy
            text: qsTr("Erneut versuchen")
            icon.source: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='" + DrivingSchoolIcons.refresh + "'/></svg>"
            onClicked: controller.retry()
        }
        BusyIndicator { objectName: "educationRetrying"; Layout.alignment: Qt.AlignHCenter; visible: controller.busy; running: visible }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: controller.state === "loaded" && controller.tabCount > 0
        spacing: 0

        TabBar {
            id: bar
            objectName: "drivingSchoolTabBar"
            Layout.fillWidth: true
            visible: controller.tabCount > 1
            currentIndex: pages.currentIndex
            Repeater {
                model: controller.tabs
                TabButton {
                    required property int index
                    required property string label
                    objectName: "drivingSchoolTab_" + label
                    text: Intl.tr(label)
                }
            }
        }

        SwipeView {
            id: pages
            objectName: "drivingSchoolPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            interactive: controller.tabCount > 1
            // A tab's page shows at once; icons sliding past the clip left traces on the drawer.
            Component.onCompleted: contentItem.highlightMoveDuration = 0
            currentIndex: bar.currentIndex
            // The controller follows the selection (it shows or hides the export action).
            onCurrentIndexChanged: controller.currentIndex = currentIndex
            Connections {
                target: controller
                function onCurrentIndexChanged() { pages.setCurrentIndex(controller.currentIndex) }
            }
            Repeater {
                model: controller.tabs
                Loader {
                    clip: true
                    // Only pages in the view are drawn: shapes (the icons) would show through the clip.
                    visible: x + width > pages.contentItem.contentX && x < pages.contentItem.contentX + pages.width
                    required property int index
                    required property string page
                    readonly property bool shown: SwipeView.isCurrentItem
                    active: controller.state === "loaded"
                    sourceComponent: ({ "StudentAppointmentsTab": appointmentsPage, "StudentTodoTab": todoPage,
                                        "StudentPracticalTab": practicalPage,
                                        "StudentTheoreticalTab": theoreticalPage })[page] ?? null
                    onLoaded: item.active = Qt.binding(() => shown)
                }
            }
        }
    }

    Component {
        id: exportDialog
        CalendarExportDialog {}
    }
    Component {
        id: appointmentsPage
        StudentAppointmentsTab {}
    }
    Component {
        id: todoPage
        StudentTodoTab {}
    }
    Component {
        id: practicalPage
        StudentPracticalTab {}
    }
    Component {
        id: theoreticalPage
        StudentTheoreticalTab {}
    }
}
