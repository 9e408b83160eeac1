import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Api
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.LogbookTracking
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport

// The root view: the root navigator with the named routes, and over every page the layers that
// belong to the whole window. A control, so that every control and dialog below inherits the
// chosen font.
Control {
    id: root
    objectName: "nuvraApp"
    anchors.fill: parent
    padding: 0
    font: Theme.text.bodyMedium.font

    readonly property alias navigator: navigatorView
    // The route the window opens with: the start decision.
    property alias initialRoute: navigatorView.initialRoute

    property bool publicLearning: Widgets.publicLearning
    readonly property string themeMode: RootThemes.themeMode

    // Pages that are built; every other route shows its placeholder. The first frame needs only
    // the start screen: the other pages (RootPages) load in the background once it is drawn, or at
    // once when a route shows one of them before that.
    property var pages: ({ "DataFetcherScreen": dataFetcherScreen })
    property Item otherPages: null

    // mode: Component.Asynchronous, or Component.PreferSynchronous to have them at once.
    function loadOtherPages(mode) {
        if (otherPages)
            return
        const component = Qt.createComponent("RootPages.qml", mode)
        if (component.status === Component.Loading) {
            component.statusChanged.connect(() => loadOtherPages(Component.PreferSynchronous))
            return
        }
        otherPages = component.createObject(root)
        if (!otherPages) {
            console.warn("the root view's pages could not be built:", component.errorString())
            return
        }
        pages = Object.assign({}, pages, otherPages.pages)
    }

    function playConfetti() {
        Confetti.playConfetti()
    }

    // Qt Quick Controls take their colours from the theme that RootThemes applies.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    // Closing the window asks the pages first, as leaving them does.
    WindowCloseGuard {
        window: root.Window.window
        navigator: RootNavigator
    }

    // Popups take their colours from the window, not from the page they open over.
    WindowMaterialStyle {
        source: root.Material
        window: root.Window.window
    }

    onWidthChanged: ResponsiveSize.update(width, height)
    onHeightChanged: ResponsiveSize.update(width, height)
    Component.onCompleted: {
        ResponsiveSize.update(width, height)
        DialogHost.root = root
        DialogHost.navigator = AppNavigator
        RootView.runStartEffects()
    }
    Component.onDestruction: {
        if (DialogHost.root === root) {
            DialogHost.root = null
            DialogHost.navigator = null
        }
    }

    // Nothing is laid out while the window has no area.
    PublicLearningWrapper {
        id: page
        objectName: "publicLearningWrapper"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: (offlineNotice.item as Item)?.visible ? offlineNotice.top : parent.bottom
        visible: root.width > 0 && root.height > 0
        active: root.publicLearning

        RootNavigatorView {
            id: navigatorView
            anchors.fill: parent
            pages: root.pages
            onPageMissing: root.loadOtherPages(Component.PreferSynchronous)
        }

        ConfettiEmitter {
            objectName: "confettiLeft"
            anchors.fill: parent
            controller: Confetti.left
            blastDirection: -3.14159 / 2.6
            originX: 0
            originY: height
        }

        ConfettiEmitter {
            objectName: "confettiRight"
            anchors.fill: parent
            controller: Confetti.right
            blastDirection: -3.14159 * 0.625
            originX: width
            originY: height
        }

        // A tap anywhere also takes the keyboard focus from the focused field; the tap itself
        // still reaches the page.
        UnfocusOnTap {
            focusTarget: root
        }

        // A closed dialog gives the keys back to the page.
        PopupFocusReturn {
            scope: root
        }
    }

    // A failed action of the shared store goes where every failure goes.
    Connections {
        target: ApiProvider
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            RootView.runStartEffectsAfterFirstFrame()
            offlineNotice.active = true
            root.loadOtherPages(Component.Asynchronous)
        }
    }

    // Below every page, in room of its own. Built once the first frame is drawn: it shows only
    // after a request has failed or a write was refused, and its texts cost the first frame fonts
    // of their own.
    Loader {
        id: offlineNotice
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: false
        asynchronous: true
        source: "qrc:/qt/qml/Nuvra/Homepage/OfflineNotice.qml"
    }

    // The start decision's dialogs, over whatever page is on top.
    StartDialogHost {}

    // The station's password prompts.
    PasswordPromptHost {}
    SaveFileDialogHost {}
    // The drive recorder's dialogs (location permission, leaving Austria).
    LogbookTrackingDialogHost {}

    Component {
        id: dataFetcherScreen
        DataFetcherScreen {}
    }
}
