import QtQuick
import QtQuick.Controls
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Homepage
import Nuvra.Settings

// The home page: on the left the side drawer with the learner's destinations, on the right the
// nested navigator with the selected destination's page and the pages opened inside it.
Item {
    id: home
    objectName: "homePage"

    readonly property alias controller: controller
    // Collapsed to its icons in a window of 1000 px or less.
    readonly property bool collapsed: !Edition.isALittleWiderScreen(width)
    // The start actions run after the first build; views shown on their own leave them out.
    property bool runsStartActions: true
    // The root view's page registry, with the home page's own page.
    readonly property var pages: Object.assign({ "NoModulesPage": noModulesPage }, rootPages())

    function rootPages(): var {
        for (let item = home.parent; item; item = item.parent) {
            if (item.pages !== undefined)
                return item.pages
        }
        return {}
    }

    function routeId(): int {
        for (let item = home.parent; item; item = item.parent) {
            if (item.isPageRoute === true)
                return item.routeId
        }
        return -1
    }

    // The dialogs this page opened close with it: a sign-out, an idle one on a public station
    // too, leaves none of them over the start. Their answers then reach no one.
    readonly property var ownDialogs: ({ open: [], pageGone: false })
    function opened(dialog): var {
        const own = ownDialogs
        own.open.push(dialog)
        dialog.finished.connect(() => own.open.splice(own.open.indexOf(dialog), 1))
        return dialog
    }
    Component.onDestruction: {
        ownDialogs.pageGone = true
        ownDialogs.open.slice().forEach(dialog => dialog.close())
    }

    function showDialog(name: string) {
        let dialog
        if (name === "PushNotifications") {
            // The desktop has nothing to ask the system for: the answer is there at once.
            dialog = Dialogs.showPushNotificationsDialog(Edition.title, ApiProvider.isFeatureEnabled("/driving_school_tab"),
                                                         () => Promise.resolve(true))
        } else if (name === "QuestionCatalogDialog") {
            dialog = Dialogs.open(questionCatalogDialog, {})
        } else {
            dialog = Dialogs.open(pageDialog, { pageName: name })
        }
        const own = ownDialogs
        Dialogs.untilFinished(opened(dialog)).then(() => { if (!own.pageGone) controller.dialogClosed(name) })
    }

    // "Fortsetzen" and "Verwerfen" answer; the dialog's own cancel keeps the drive for later.
    function offerUnsavedDrive(description: string) {
        let answered = false
        const own = ownDialogs
        const answer = choice => {
            answered = true
            controller.answerUnsavedDrive(choice)
        }
        const offer = opened(Dialogs.open(Dialogs.nativeDialog, {
            options: [
                { text: qsTr("Fortsetzen"), action: () => answer("resume") },
                { text: qsTr("Verwerfen"), action: () => answer("discard") }
            ],
            title: qsTr("Eine Fahrt wurde nicht gespeichert."),
            message: description
        }))
        offer.objectName = "unsavedDriveOffer"
        offer.finished.connect(() => Qt.callLater(() => { if (!answered && !own.pageGone) controller.answerUnsavedDrive("later") }))
    }

    HomePageController {
        id: controller
        onDialogRequested: name => home.showDialog(name)
        onUnsavedDriveOffered: description => home.offerUnsavedDrive(description)
        onInfoRequested: (title, text) => Dialogs.infoDialog(text, { title: title })
    }

    Loader {
        anchors.fill: parent
        active: !controller.hasLearner
        sourceComponent: ErrorScreen { message: qsTr("student is null") }
    }

    Loader {
        id: columns
        anchors.fill: parent
        active: controller.hasLearner
        sourceComponent: Item {
            Rectangle {
                id: drawerColumn
                objectName: "homeDrawerColumn"
                width: home.collapsed ? 82 : 256
                height: parent.height
                color: controller.drawerColor(Theme.colors.surface,
                                              Theme.colors.surfaceTint.a > 0 ? Theme.colors.surfaceTint : Theme.colors.primary)
                Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.InOutCubic } }

                // Below the entries, so that they take their presses first.
                WindowDragArea {
                    objectName: "drawerDragArea"
                    width: parent.width
                    height: 56
                    visible: !Widgets.examActivated
                    enabled: visible
                }

                HomeDrawer {
                    objectName: "homeDrawer"
                    anchors.fill: parent
                    controller: home.controller
                    collapsed: home.collapsed
                }
            }

            NestedNavigatorView {
                objectName: "homeNavigator"
                x: drawerColumn.width
                width: parent.width - x
                height: parent.height
                provider: controller.desktopNavigator
                pages: home.pages
                placeholderPage: destinationPlaceholder
                firstPage: tabStack
            }
        }
    }

    Component {
        id: tabStack
        TabStack {
            controller: home.controller
            pages: home.pages
            placeholderPage: destinationPlaceholder
        }
    }

    Component {
        id: noModulesPage
        NoModulesPage {}
    }

    Component {
        id: destinationPlaceholder
        DestinationPlaceholder {}
    }

    Component {
        id: questionCatalogDialog
        QuestionCatalogDialog { destroyOnClose: true }
    }

    // Stands in for a dialog whose screen is not built yet; only its button closes it.
    Component {
        id: pageDialog
        ModalDialog {
            id: dialog
            property string pageName
            objectName: "pageDialog_" + pageName
            destroyOnClose: true
            closePolicy: Popup.CloseOnEscape
            contentItem: Column {
                spacing: 16
                Label { text: dialog.pageName; font: Theme.text.titleMedium.font }
                Button {
                    objectName: "pageDialogButton"
                    text: qsTr("Bestätigen")
                    onClicked: dialog.close()
                }
            }
        }
    }

    Component.onCompleted: {
        const route = routeId()
        if (route >= 0)
            controller.guardBackRequests(route)
        if (controller.hasLearner && runsStartActions)
            controller.runStartActions()
    }
}
