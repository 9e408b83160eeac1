import QtQuick
import QtQuick.Controls
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// Signed in with the sample learner's token: the settings tab, English as exam language, the
// other catalogue version, the dark theme, a vote for answers 2 and 4, and the sign-out back to
// the start.
TestCase {
    id: testCase
    name: "JourneySettings"
    when: windowShown
    width: 1280
    height: 800

    property int step: 0

    Component {
        id: appComponent
        Item {
            width: 1280
            height: 800
            property alias app: app
            NuvraApp { id: app }
        }
    }

    function topPage(holder): string {
        const top = holder.app.navigator.currentItem
        return top ? RootNavigator.pageOf(top.routeId) : ""
    }

    function picture(holder, name: string) {
        step += 1
        wait(400)
        const file = "%1_%2".arg(String(step).padStart(2, "0")).arg(name)
        grabImage(holder).save(Journey.artifact("settings", file))
        verify(Journey.exists("settings", file))
    }

    function closeTopDialog(objectName: string) {
        tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
        const button = findChild(DialogHost.top.contentItem, objectName)
        verify(button, objectName)
        mouseClick(button)
        tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
    }

    function tap(parentItem, objectName: string) {
        let item = null
        tryVerify(() => (item = findChild(parentItem, objectName)) !== null && item.visible, 5000, objectName)
        mouseClick(item)
    }

    function back(navigator) {
        const depth = navigator.depth
        navigator.provider.pop()
        tryCompare(navigator, "depth", depth - 1)
        tryCompare(navigator, "busy", false)
    }

    function test_theSettingsRoad() {
        Journey.signInWithToken("sample-auth-token-4f9c2e71b8d3")
        const holder = createTemporaryObject(appComponent, testCase)
        tryVerify(() => topPage(holder) === "HomePageScreen", 20000, "the home page opens")
        tryVerify(() => ApiProvider.hasLearner, 5000)
        const home = holder.app.navigator.currentItem.pageItem
        const navigator = findChild(home, "homeNavigator")
        verify(navigator)

        // The notification offer, then the catalogue choice.
        closeTopDialog("bannerPrimaryButton")
        tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
        closeTopDialog("bannerPrimaryButton")

        tap(home, "drawerEntry_settings")
        tryVerify(() => findChild(home, "settingsOptionsList") !== null, 5000)
        picture(holder, "einstellungen")

        // English as exam language: the whole app turns English.
        tap(home, "settingsRow_language")
        tryCompare(navigator, "busy", false)
        tap(navigator.currentItem, "examLanguage_en")
        tryCompare(IntlState, "language", "en", 5000)
        tryVerify(() => Journey.lastRequestBody("PATCH", "/v2/student/language").indexOf("\"language_id\":\"en\"") >= 0, 5000)
        picture(holder, "english")
        back(navigator)

        // The other catalogue version: the page closes once the server took it.
        tap(home, "settingsRow_catalog")
        tryCompare(navigator, "busy", false)
        compare(navigator.depth, 2)
        picture(holder, "catalogue_versions")
        tap(navigator.currentItem, "catalogVersion_101")
        tryCompare(navigator, "depth", 1, 5000)
        tryCompare(navigator, "busy", false)

        // Dark.
        tap(home, "settingsRow_design")
        tryCompare(navigator, "busy", false)
        tap(navigator.currentItem, "themeMode_2")
        tryVerify(() => Theme.dark, 5000)
        picture(holder, "dark")
        back(navigator)

        // A vote for answers 2 and 4.
        tap(home, "settingsRow_voting")
        tryCompare(navigator, "busy", false)
        tap(navigator.currentItem, "voteAnswer_2")
        tap(navigator.currentItem, "voteAnswer_4")
        picture(holder, "vote")
        tap(navigator.currentItem, "voteSend")
        tryVerify(() => Journey.lastRequestBody("POST", "/v2/student/vote").length > 0, 5000)
        const vote = JSON.parse(Journey.lastRequestBody("POST", "/v2/student/vote"))
        compare(vote.answers_selection, [false, true, false, true])
        verify(vote.date.endsWith("Z"))
        back(navigator)

        // Sign-out, confirmed.
        tap(home, "settingsRow_logout")
        tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
        picture(holder, "sign_out")
        closeTopDialog("alertButton1")
        tryVerify(() => topPage(holder) === "SplashScreen", 20000, "the intro opens")
        verify(!ApiProvider.hasLearner)
        verify(!Journey.hasStoredToken())
        wait(1800)
        picture(holder, "intro")
    }
}
