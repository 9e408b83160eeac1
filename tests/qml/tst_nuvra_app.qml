import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

TestCase {
    id: testCase
    name: "NuvraApp"
    property string initialRoute: "NavigationRoute.debug"
    width: 400
    height: 300
    when: windowShown
    visible: true  // clicks reach only visible items

    Component {
        id: appComponent
        Item {
            width: 400
            height: 300
            property alias app: app
            // An inert first page: the start decision would navigate away without a back-end.
            NuvraApp { id: app; initialRoute: testCase.initialRoute }
        }
    }

    Component {
        id: fieldPage
        Page {
            property alias field: field
            TextField { id: field; width: 200 }
        }
    }

    Component {
        id: sharedControls
        Column {
            property alias bar: bar
            property alias card: card
            SimpleAppBar { id: bar; title: "Titel" }
            SimpleCard { id: card; title: "Karte" }
        }
    }

    function cleanup() {
        ThemeChoices.setThemeMode(0)
        ThemeChoices.setFont(0)
        tryCompare(RootThemes, "themeMode", "system")
        tryCompare(Theme, "fontFamily", "")
    }

    function test_theFontChoiceReachesTheSharedControls_data() {
        return [
            { tag: "serif", font: 1, family: "Source Serif Pro" },
            { tag: "dyslexic", font: 2, family: "Open Dyslexic" },
            { tag: "default", font: 0, family: "Roboto" },
        ]
    }

    function test_theFontChoiceReachesTheSharedControls(data) {
        const holder = createTemporaryObject(appComponent, testCase)
        const controls = createTemporaryObject(sharedControls, testCase)
        ThemeChoices.setFont(data.font)
        tryCompare(ThemeChoices, "font", data.font)
        const title = findChild(controls.bar, "appBarTitle")
        tryCompare(title.font, "family", data.family)
        compare(title.font.pixelSize, Theme.appBarTitle.font.pixelSize)
        compare(findChild(controls.card, "cardTitle").font.family, data.family)
        // a control without a style of its own inherits the root view's font
        const plain = createTemporaryObject(plainLabel, holder.app)
        compare(plain.font.family, data.family)
    }

    // The root view is built with the start screen alone; a route that shows another page before
    // the rest have loaded in the background gets it at once, and then every page is there.
    function test_aRouteShownEarlyHasItsPageAndEveryPageIsThere() {
        const holder = createTemporaryObject(appComponent, testCase)
        tryVerify(() => holder.app.navigator.currentItem && holder.app.navigator.currentItem.pageItem)
        compare(holder.app.navigator.currentItem.pageItem.objectName, "debugScreen")
        verify(holder.app.otherPages !== null)
        const names = Object.keys(holder.app.pages)
        verify(names.length > 30, names.length)
        for (const name of names)
            compare(holder.app.pages[name].status, Component.Ready, name)
    }

    Component {
        id: plainLabel
        Label { text: "Text" }
    }

    function test_fillsItsParentAndOpensTheStartDecision() {
        initialRoute = "NavigationRoute.fetcher"
        const holder = createTemporaryObject(appComponent, testCase)
        initialRoute = "NavigationRoute.debug"
        compare(holder.app.width, 400)
        compare(holder.app.height, 300)
        compare(holder.app.navigator.depth, 1)
        compare(holder.app.navigator.currentItem.pageItem.objectName, "dataFetcherScreen")
        // Without a back-end the decision finds nobody signed in; it ends here, not in a later case.
        tryVerify(() => RootNavigator.pageOf(holder.app.navigator.currentItem.routeId) === "SplashScreen", 5000)
        // The screens around the sign-in are light whatever the choice, until they go.
        compare(RootThemes.themeMode, "light")
        holder.destroy()
    }

    function test_theSharedDialogsAppearOverTheRootView() {
        const holder = createTemporaryObject(appComponent, testCase)
        compare(DialogHost.root, holder.app)
        compare(DialogHost.navigator, AppNavigator)
        holder.destroy()
        tryCompare(DialogHost, "root", null)
    }

    function test_themeMode_data() {
        return [
            { tag: "light", choice: 1, mode: "light", dark: false, theme: Material.Light },
            { tag: "dark", choice: 2, mode: "dark", dark: true, theme: Material.Dark },
            { tag: "dark OLED while the system is light", choice: 3, mode: "dark", dark: true, theme: Material.Dark },
            { tag: "system", choice: 0, mode: "system", dark: false, theme: Material.Light },
        ]
    }

    // The exam station's light look is checked with the mode rule in C++: the exam flag comes
    // from the marker file.
    function test_themeMode(data) {
        const holder = createTemporaryObject(appComponent, testCase)
        ThemeChoices.setThemeMode(data.choice)
        tryCompare(RootThemes, "themeMode", data.mode)
        tryCompare(Theme, "dark", data.dark)  // a later change fades in
        compare(holder.app.Material.theme, data.theme)
        if (data.choice === 3)
            tryCompare(Theme, "scaffoldBackgroundColor", "#000000")
    }

    Component {
        id: lightPage
        BasicLayout { themeMode: "light" }
    }

    // A popup takes its colours from the window, not from the page under it: the root view
    // hands its theme to the window, so a dialog, its buttons and its switches are the page's.
    function test_aDialogHasTheColoursOfThePageItOpensOver() {
        const holder = createTemporaryObject(appComponent, testCase)
        ThemeChoices.setThemeMode(2)
        tryCompare(Theme, "dark", true)
        Dialogs.confirmDialog("Wirklich?", () => {}, () => {})
        const dark = DialogHost.top
        tryCompare(dark, "opened", true)
        compare(dark.Material.theme, Material.Dark)
        tryVerify(() => Qt.colorEqual(dark.Material.accent, Theme.colors.primary))
        verify(Qt.colorEqual(dark.Material.primary, Theme.colors.primary))
        verify(Qt.colorEqual(dark.Material.foreground, Theme.colors.onSurface))
        dark.close()

        // a light-only page keeps its dialogs light
        const page = createTemporaryObject(lightPage, holder.app)
        tryCompare(Theme, "dark", false)
        Dialogs.confirmDialog("Wirklich?", () => {}, () => {})
        const light = DialogHost.top
        tryCompare(light, "opened", true)
        compare(light.Material.theme, Material.Light)
        tryVerify(() => Qt.colorEqual(light.Material.foreground, Theme.colors.onSurface))
        light.close()
        page.destroy()
    }

    function test_recordsTheWindowSize() {
        const holder = createTemporaryObject(appComponent, testCase)
        compare(ResponsiveSize.width, 400)
        compare(ResponsiveSize.orientation, "landscape")
        compare(ResponsiveSize.deviceClass, "phone")
        holder.width = 1280
        holder.height = 800
        compare(ResponsiveSize.deviceClass, "tablet")
        holder.height = 0
        verify(!findChild(holder.app, "confettiLeft").parent.visible)
    }

    function test_playConfettiBlastsFromBothLowerCorners() {
        const holder = createTemporaryObject(appComponent, testCase)
        const left = findChild(holder.app, "confettiLeft")
        const right = findChild(holder.app, "confettiRight")
        holder.app.playConfetti()
        verify(Confetti.left.playing && Confetti.right.playing)
        tryVerify(() => left.particleCount >= 22 && right.particleCount >= 22)
        tryVerify(() => !Confetti.left.playing, 2000)
        tryVerify(() => left.particleCount === 0 && right.particleCount === 0, 10000)
    }

    function test_aTapOnAnEmptyAreaTakesTheFocusFromAField() {
        const holder = createTemporaryObject(appComponent, testCase)
        holder.app.navigator.pages = { "DebugScreen": fieldPage }
        AppNavigator.pushNamed("NavigationRoute.debug")
        tryCompare(holder.app.navigator, "busy", false)
        const field = holder.app.navigator.currentItem.pageItem.field
        mouseClick(field)
        verify(field.activeFocus)
        mouseClick(holder.app, 300, 250)
        verify(!field.activeFocus)
        mouseClick(field)
        verify(field.activeFocus)
    }

    SignalSpy {
        id: activitySpy
        signalName: "activity"
    }

    function test_aPublicLearningStationRecordsActivity() {
        const holder = createTemporaryObject(appComponent, testCase)
        activitySpy.clear()
        activitySpy.target = findChild(holder.app, "publicLearningWrapper")
        mouseClick(holder.app, 200, 150)
        keyClick(Qt.Key_A)
        compare(activitySpy.count, 0)
        holder.app.publicLearning = true
        mouseClick(holder.app, 200, 150)
        verify(activitySpy.count >= 1)
        const afterClick = activitySpy.count
        keyClick(Qt.Key_A)
        verify(activitySpy.count > afterClick)
    }
}
