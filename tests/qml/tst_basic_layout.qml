import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

TestCase {
    id: testCase
    name: "BasicLayout"
    width: 400
    height: 300
    when: windowShown
    visible: true

    Component {
        id: layoutComponent
        BasicLayout {
            anchors.fill: parent
            Rectangle { objectName: "child"; anchors.fill: parent; color: Theme.scaffoldBackgroundColor }
        }
    }

    Component {
        id: stackComponent
        StackView { anchors.fill: parent }
    }

    Component {
        id: plainPage
        Item {}
    }

    function initTestCase() {
        RootThemes.refresh()
    }

    function init() {
        ThemeChoices.setThemeMode(1)  // the learner chose light
        tryCompare(RootThemes, "themeMode", "light")
        verify(!Theme.dark)
    }

    function cleanup() {
        ThemeChoices.setThemeMode(0)
    }

    function test_withoutAForcedModeTheLearnersLookStays_data() {
        return [{ tag: "none", mode: "" }, { tag: "system", mode: "system" }]
    }

    function test_withoutAForcedModeTheLearnersLookStays(data) {
        const layout = createTemporaryObject(layoutComponent, testCase, { themeMode: data.mode })
        verify(findChild(layout, "child"))
        compare(RootThemes.themeMode, "light")
        verify(!Theme.dark)
        ThemeChoices.setThemeMode(2)
        tryCompare(Theme, "dark", true)
    }

    function test_forcedDarkOverALightAppUntilHiddenOrGone() {
        const layout = createTemporaryObject(layoutComponent, testCase, { themeMode: "dark" })
        compare(RootThemes.themeMode, "dark")
        verify(Theme.dark)
        layout.visible = false
        compare(RootThemes.themeMode, "light")
        verify(!Theme.dark)
        layout.visible = true
        verify(Theme.dark)

        layout.themeMode = "system"
        verify(!Theme.dark)
        layout.themeMode = "dark"
        verify(Theme.dark)

        layout.destroy()
        tryCompare(RootThemes, "themeMode", "light")
        verify(!Theme.dark)
    }

    function test_thePageShownLastWins() {
        ThemeChoices.setThemeMode(2)
        tryCompare(Theme, "dark", true)
        const signIn = createTemporaryObject(layoutComponent, testCase, { themeMode: "light" })
        verify(!Theme.dark)
        const preview = createTemporaryObject(layoutComponent, testCase, { themeMode: "dark" })
        verify(Theme.dark)
        signIn.visible = false
        signIn.visible = true  // shown again: the latest
        verify(!Theme.dark)
        signIn.destroy()
        tryVerify(() => Theme.dark)
        preview.destroy()
        tryCompare(RootThemes, "themeMode", "dark")
    }

    // A StackView hides the page it covers, which gives the look back until it shows again.
    function test_aCoveredPageGivesTheLookBack() {
        const stack = createTemporaryObject(stackComponent, testCase)
        stack.push(layoutComponent, { themeMode: "dark" }, StackView.Immediate)
        verify(Theme.dark)
        stack.push(plainPage, {}, StackView.Immediate)
        tryCompare(Theme, "dark", false)
        stack.pop(StackView.Immediate)
        tryCompare(Theme, "dark", true)
        stack.clear(StackView.Immediate)
        tryCompare(Theme, "dark", false)
    }
}
