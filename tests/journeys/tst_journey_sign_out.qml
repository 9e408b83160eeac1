import QtQuick
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.Widgets

// Signed in with the sample learner's token, the home page opens; signing out leads back to the
// start, with nothing of the learner left in the store, no token stored and none of the home
// page's dialogs still open. A token the
// back-end refuses leads to the intro as well, and is forgotten.
// Each app is made in the shown host: a TestCase is an invisible item, so an app inside it
// would be neither found as visible nor drawn in a grab.
Item {
    id: host
    width: 1280
    height: 800

    Component {
        id: appComponent
        Item {
            width: 1280
            height: 800
            property alias app: app
            NuvraApp { id: app }
        }
    }

    JourneyCase {
        id: testCase
        name: "JourneySignOut"
        journey: "sign_out"

        function topPage(holder): string {
            const top = holder.app.navigator.currentItem
            return top ? RootNavigator.pageOf(top.routeId) : ""
        }

        function test_signOutReturnsToTheStart() {
            Journey.signInWithToken("sample-auth-token-4f9c2e71b8d3")
            const holder = createTemporaryObject(appComponent, host)
            appItem = holder
            tryVerify(() => topPage(holder) === "HomePageScreen", 20000, "the home page opens")
            tryVerify(() => ApiProvider.hasLearner, 5000)
            // The first start offers notifications on the home page.
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 10000, "the home page's first dialog opens")
            shoot("01_home")

            AuthSession.logout()
            tryVerify(() => topPage(holder) === "SplashScreen", 20000, "the intro opens")
            verify(!ApiProvider.hasLearner)
            verify(!Journey.hasStoredToken())
            compare(holder.app.navigator.depth, 1)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000, "the home page's dialog went with it")
            shoot("02_start")
        }

        function test_aRefusedTokenLeadsToTheIntro() {
            Journey.signInWithToken("sample-revoked-token")
            const holder = createTemporaryObject(appComponent, host)
            appItem = holder
            tryVerify(() => topPage(holder) === "SplashScreen", 20000, "the intro opens")
            verify(!Journey.hasStoredToken(), "the refused token is gone")
            verify(!ApiProvider.hasLearner)
            compare(holder.app.navigator.depth, 1)
            shoot("03_refused_token_intro")
        }
    }
}
