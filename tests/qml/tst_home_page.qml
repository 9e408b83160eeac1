import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Homepage
import Nuvra.Intl
import Nuvra.Testing

// The home page with the sample learner (exam models GW, B and A, the logbook and the
// education tab, two learning reminders).
TestCase {
    id: testCase
    name: "HomePage"
    width: 1280
    height: 800
    when: windowShown
    visible: true

    Component {
        id: homeComponent
        HomePageScreen { runsStartActions: false }
    }

    function initTestCase() {
        SampleLearner.load([])
        tryCompare(SampleLearner, "loaded", true, 15000)
    }

    function homePage(width: int): var {
        const home = createTemporaryObject(homeComponent, testCase, { width: width, height: 800 })
        verify(home)
        tryVerify(() => findChild(home, "homeNavigator") !== null)
        return home
    }

    function test_theDrawerCollapsesAtAWindowOf1000_data() {
        return [
            { tag: "1000", width: 1000, drawer: 82, labelOpacity: 0, headerOpacity: 0, toolTip: true },
            { tag: "1001", width: 1001, drawer: 256, labelOpacity: 1, headerOpacity: 1, toolTip: false },
        ]
    }

    function test_theDrawerCollapsesAtAWindowOf1000(data) {
        const home = homePage(data.width)
        tryCompare(findChild(home, "homeDrawerColumn"), "width", data.drawer)
        const entry = findChild(home, "drawerEntry_goal").parent
        tryCompare(findChild(entry, "drawerLabel"), "opacity", data.labelOpacity)
        tryCompare(findChild(home, "drawerHeader"), "opacity", data.headerOpacity)
        // The tooltip follows the keyboard focus as it follows the pointer.
        entry.button.forceActiveFocus(Qt.TabFocusReason)
        if (data.toolTip)
            tryCompare(entry, "toolTipShown", true)
        else {
            wait(400)
            compare(entry.toolTipShown, false)
        }
    }

    function test_theSampleLearnersDrawer() {
        const home = homePage(1280)
        const controller = home.controller
        const keys = []
        for (let i = 0; i < controller.destinations.count; ++i)
            keys.push(controller.destinations.get(i).key)
        compare(keys.slice(0, 2), ["education", "logbook"])
        compare(keys.slice(-5), ["exam", "search_questions", "marked_questions", "goal", "settings"])
        compare(controller.currentTab, "goal")
        const goal = findChild(home, "drawerEntry_goal").parent
        verify(goal.selected)
        compare(findChild(goal, "badgeCount").text, "2")
        compare(findChild(findChild(home, "drawerEntry_logbook").parent, "drawerDivider").visible, true)
        // The modules by the exam-model table's names and icons, in the current language.
        const modules = ["examModel_10", "examModel_11"].map(key => findChild(home, "drawerEntry_" + key).parent)
        compare(modules.map(entry => entry.shownLabel), ["Grundwissen", "Auto"])
        verify(modules[0].iconPath !== modules[1].iconPath)
        IntlState.setLocale("en")
        compare(modules[1].shownLabel, "Car")  // the table's module name
        IntlState.setLocale("de")
    }

    function test_anEntryIsChosenByKeyboard() {
        const home = homePage(1280)
        const navigator = findChild(home, "homeNavigator")
        const logbook = findChild(home, "drawerEntry_logbook")
        logbook.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryCompare(navigator, "busy", false)
        compare(home.controller.currentTab, "logbook")
        compare(navigator.currentItem.pageItem.pageName, "LogbookTab")
        compare(findChild(navigator.currentItem.pageItem, "appBarTitle").text, "Fahrten")

        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(navigator, "busy", false)
        verify(home.controller.currentTab.startsWith("examModel_"))
        compare(navigator.depth, 1)
    }

    function test_aStoreNotificationKeepsTheShownPage() {
        const home = homePage(1280)
        const navigator = findChild(home, "homeNavigator")
        const firstSlot = findChild(navigator, "tabSlot_goal")
        const tabPage = firstSlot.pageItem
        verify(tabPage)
        SampleLearner.notifyStore()
        compare(firstSlot.pageItem, tabPage)
        compare(findChild(navigator, "tabSlot_goal"), firstSlot)

        home.controller.setTab("search_questions")
        tryCompare(navigator, "busy", false)
        const shown = navigator.currentItem.pageItem
        SampleLearner.notifyStore()
        compare(navigator.currentItem.pageItem, shown)
        compare(navigator.depth, 1)
    }

    function test_aSubPageIsClosedByItsBackArrowAndTheEntryResetsIt() {
        const home = homePage(1280)
        const navigator = findChild(home, "homeNavigator")
        home.controller.setTab("exam")
        tryCompare(navigator, "busy", false)
        home.controller.desktopNavigator.push("QuestionScreen", { "from": "exam" })
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 2)
        tryCompare(home.controller.desktopNavigator, "canPop", true)
        const back = findChild(navigator.currentItem.pageItem, "desktopCloseAction")
        verify(back.visible)
        mouseClick(back)
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 1)

        home.controller.desktopNavigator.push("QuestionScreen", {})
        tryCompare(navigator, "busy", false)
        mouseClick(findChild(home, "drawerEntry_exam"))
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 1)
        compare(navigator.currentItem.pageItem.pageName, "ExamModelsSelection")
    }
}
