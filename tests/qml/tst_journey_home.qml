import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Widgets
import Nuvra.Testing
import "../journeys"

// The road through the home page in the whole root view on the sample back-end: the learner
// is loaded and the home page opened by the test (the start decision does that later), the
// once-only offers closed, the drawer walked, a page opened inside a destination and left by
// choosing the entry again, and a question link received from the host.
JourneyCase {
    id: testCase
    name: "JourneyHome"
    journey: "home"
    width: 1280
    height: 800
    when: windowShown
    visible: true

    property int step: 0

    Component {
        id: appComponent
        Item {
            width: testCase.width
            height: testCase.height
            property alias app: app
            NuvraApp { id: app }
        }
    }

    function picture(item: Item, name: string) {
        step += 1
        appItem = item
        shoot("%1_%2".arg(String(step).padStart(2, "0")).arg(name))
    }

    function closeTopDialog(objectName: string) {
        tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
        const button = findChild(DialogHost.top.contentItem, objectName)
        verify(button, objectName)
        mouseClick(button)
        tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
    }

    // The page name of the nested navigator's top route.
    function shownPage(navigator: Item): string {
        return navigator.provider.navigator.pageOf(navigator.currentItem.routeId)
    }

    function test_theHomeRoad() {
        const holder = createTemporaryObject(appComponent, testCase)
        const root = holder.app.navigator
        SampleLearner.load([])
        tryCompare(SampleLearner, "loaded", true, 15000)

        AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
        tryCompare(root, "busy", false)
        const home = root.currentItem.pageItem
        compare(home.objectName, "homePage")
        const navigator = findChild(home, "homeNavigator")
        verify(navigator)

        // The notification offer, then the catalogue choice (the sample catalogue has two versions).
        closeTopDialog("bannerPrimaryButton")
        tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
        picture(holder, "catalogue_offer")
        closeTopDialog("bannerPrimaryButton")
        picture(holder, "home")

        // Every entry of the drawer shows its page beside the drawer.
        const controller = home.controller
        for (let i = 0; i < controller.destinations.count; ++i) {
            const destination = controller.destinations.get(i)
            mouseClick(findChild(home, "drawerEntry_" + destination.key))
            tryCompare(navigator, "busy", false)
            compare(controller.currentTab, destination.key)
            compare(navigator.depth, 1)
            compare(shownPage(navigator), destination.page)
            verify(navigator.currentItem.pageItem, destination.page + " is built")
        }
        mouseClick(findChild(home, "drawerEntry_logbook"))
        tryCompare(navigator, "busy", false)
        picture(holder, "logbook")

        // A page opened inside the destination stays beside the drawer; the entry again leaves it.
        controller.desktopNavigator.push("LogbookEntryScreen", { "entry": "e1" })
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 2)
        compare(root.depth, 1)
        picture(holder, "sub_page")
        mouseClick(findChild(home, "drawerEntry_logbook"))
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 1)
        compare(shownPage(navigator), "LogbookTab")
        picture(holder, "entry_again")

        // A link handed over by a second launch opens its questions over the whole window.
        SampleLearner.appLinks.deliver("nuvra://fragen/301,102/richtigeAntworten")
        tryCompare(root, "depth", 2)
        tryCompare(root, "busy", false)
        const routeId = root.currentItem.routeId
        compare(RootNavigator.pageOf(routeId), "QuestionScreen")
        const route = RootNavigator.propertiesOf(routeId)
        compare(route.mode, "nuvraCorrectPreview")
        compare(route.questions, [3011, 3002])
        compare(route.shuffle, false)
        picture(holder, "question_link")
    }
}
