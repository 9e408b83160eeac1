import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Widgets

TestCase {
    id: testCase
    name: "RootNavigation"
    width: 400
    height: 300
    when: windowShown
    visible: true  // the back arrow reacts only while it is shown

    property int focusCount: 0
    property int dialogFocusCount: 0

    // The home page counts its focus events; its dialog holds a wrapper of its own.
    Component {
        id: homePage
        Page {
            property alias dialog: dialog
            NavigationFocusWrapper {
                anchors.fill: parent
                onFocused: testCase.focusCount++
                Label { text: "home" }
            }
            Dialog {
                id: dialog
                NavigationFocusWrapper {
                    onFocused: testCase.dialogFocusCount++
                    Label { text: "in a dialog" }
                }
            }
        }
    }

    Component {
        id: errorPage
        ErrorRoutePage {}
    }

    Component {
        id: barPage
        Page {
            readonly property string pageName: "FeedbackScreen"
            header: SimpleAppBar { title: "Feedback" }
        }
    }

    Component {
        id: navigatorComponent
        RootNavigatorView {
            width: testCase.width
            height: testCase.height
            pages: ({ "HomePageScreen": homePage, "ErrorRoutePage": errorPage, "FeedbackScreen": barPage })
        }
    }

    function init() {
        focusCount = 0
        dialogFocusCount = 0
    }

    function cleanup() {
        IntlState.setLocale("de")
    }

    function pageNames(stack) {
        const names = []
        for (let i = 0; i < stack.depth; ++i) {
            const host = stack.get(i, StackView.ForceLoad)
            names.push(host.pageItem.pageName ?? (host.pageItem.dialog ? "HomePageScreen" : "ErrorRoutePage"))
        }
        return names
    }

    function settle(stack) {
        tryCompare(stack, "busy", false)
    }

    function test_startsOnTheStartDecisionPage() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        compare(pageNames(stack), ["DataFetcherScreen"])
        compare(stack.currentItem.pageItem.arguments.nextRoute, "NavigationRoute.homepage")
    }

    function test_theStackFollowsTheOperations_data() {
        return [
            { tag: "replace", run: () => AppNavigator.replaceRouteNamed("NavigationRoute.fetcher"),
              stack: ["DataFetcherScreen", "HomePageScreen", "DataFetcherScreen"] },
            { tag: "clear all", run: () => AppNavigator.clearAllAndNavigateNamed("NavigationRoute.fetcher"),
              stack: ["DataFetcherScreen"] },
            { tag: "push", run: () => AppNavigator.pushNamed("NavigationRoute.question", [1, 2]),
              stack: ["DataFetcherScreen", "HomePageScreen", "QuestionScreen", "QuestionScreen"] },
        ]
    }

    function test_theStackFollowsTheOperations(data) {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        AppNavigator.pushNamed("NavigationRoute.question", [3])
        settle(stack)
        data.run()
        settle(stack)
        compare(pageNames(stack), data.stack)
        compare(stack.depth, RootNavigator.depth)
    }

    function test_anUnknownNameShowsTheErrorPage() {
        const stack = createTemporaryObject(navigatorComponent, testCase, { initialRoute: "fetcher" })
        const text = findChild(stack.currentItem, "errorRouteText")
        compare(text.text, "Unbekannte Seite\n\nfetcher")
        IntlState.setLocale("en")
        compare(text.text, "Unknown page\n\nfetcher")
    }

    function test_theFocusWrapperFiresOncePerPop() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        settle(stack)
        compare(focusCount, 0)
        AppNavigator.pushNamed("NavigationRoute.feedback")
        settle(stack)
        compare(focusCount, 0)
        verify(RootNavigator.pop())
        settle(stack)
        compare(focusCount, 1)
        AppNavigator.pushNamed("NavigationRoute.debug")
        verify(RootNavigator.pop())
        settle(stack)
        compare(focusCount, 2)
        verify(RootNavigator.pop())  // the home page itself
        settle(stack)
        compare(focusCount, 2)
    }

    function test_theFocusWrapperInADialogNeverFires() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        settle(stack)
        const home = stack.currentItem.pageItem
        home.dialog.open()
        AppNavigator.pushNamed("NavigationRoute.feedback")
        settle(stack)
        verify(RootNavigator.pop())
        settle(stack)
        compare(focusCount, 1)
        compare(dialogFocusCount, 0)
    }

    function test_aLanguageChangeKeepsTheStack() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        AppNavigator.pushNamed("NavigationRoute.feedback")
        settle(stack)
        const top = stack.currentItem
        IntlState.setLocale("sl")
        compare(stack.depth, 3)
        compare(stack.currentItem, top)
        compare(focusCount, 0)
    }

    function test_aReplacedPageIsGone() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        settle(stack)
        const home = stack.currentItem
        AppNavigator.clearAllAndNavigateNamed("NavigationRoute.intro")
        settle(stack)
        compare(stack.depth, 1)
        verify(stack.currentItem !== home)
        compare(pageNames(stack), ["SplashScreen"])
    }

    function test_aPageWithoutForwardAnimationShowsAtOnceAndPopsAnimated() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        settle(stack)
        AppNavigator.push("OpenedCard", { id: 7 }, "noForwardAnimation")
        verify(!stack.busy)
        compare(stack.currentItem.pageItem.pageName, "OpenedCard")
        compare(stack.currentItem.pageItem.arguments.id, 7)
        verify(RootNavigator.pop())
        verify(stack.busy)
        settle(stack)
        compare(focusCount, 1)
    }

    function test_aScreenMayOpenAPageOverTheFirstRoute() {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        AppNavigator.pushNamed("NavigationRoute.debug")
        settle(stack)
        AppNavigator.clearUntilFirstAndNavigate("ExamResult", {}, "fade")
        settle(stack)
        compare(pageNames(stack), ["DataFetcherScreen", "ExamResult"])
        compare(stack.currentItem.kind, "fade")
    }

    function test_backLeavesThePageThroughTheNavigator_data() {
        return [
            { tag: "back arrow", leave: back => mouseClick(back) },
            { tag: "Esc", leave: () => keyClick(Qt.Key_Escape) },
        ]
    }

    function test_backLeavesThePageThroughTheNavigator(data) {
        const stack = createTemporaryObject(navigatorComponent, testCase)
        AppNavigator.pushNamed("NavigationRoute.homepage")
        AppNavigator.pushNamed("NavigationRoute.feedback")
        settle(stack)
        const back = findChild(stack.currentItem.pageItem.header, "desktopCloseAction")
        verify(back.visible)
        data.leave(back)
        settle(stack)
        compare(RootNavigator.depth, 2)
        compare(pageNames(stack), ["DataFetcherScreen", "HomePageScreen"])
        compare(focusCount, 1)
        // later operations find the stack the navigator holds
        AppNavigator.replaceRouteNamed("NavigationRoute.feedback")
        settle(stack)
        compare(pageNames(stack), ["DataFetcherScreen", "FeedbackScreen"])
        compare(stack.depth, RootNavigator.depth)
    }
}
