import QtQuick
import QtTest
import Checks
import Journey
import Nuvra.Api
import Nuvra.Frame

// The QR sign-in from the phone on one app, signed out from the start: the ticket page's card
// shows the server's token as a code, the phone's preview can be cancelled for a new code, a
// dropped channel comes back with a new code, the camera reads a ticket link into the
// confirmation, and the phone's confirmation opens the sample learner's home page.
Item {
    id: host
    width: 1280
    height: 800

    // Made once the settings are in place, inside the shown window.
    Loader {
        id: holder
        anchors.fill: parent
        active: false
        sourceComponent: NuvraApp {}
        readonly property var app: item
    }

    JourneyCase {
        id: testCase
        name: "JourneyQrHandoff"
        appItem: holder
        journey: "qr_handoff"

        readonly property string ticketCode: "MURB7K2Q94XTL3NA"

        property var card: null

        function initTestCase() {
            Journey.clearSignIn()
            Journey.preferLanguages(["de-AT"])
            verify(Journey.loadSettings(), "the settings with the journeys' QR key")
            Journey.showInCamera(Journey.ticketLink(ticketCode))
            holder.active = true
            verify(holder.app !== null)
        }
        function cleanupTestCase() {
            holder.active = false
            Journey.preferLanguages([])
        }

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = holder.app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 20000, objectName)
            return page
        }

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function waitFor(name: string): var {
            let found = null
            tryVerify(() => (found = find(holder, name)) !== null, 10000, name)
            return found
        }

        // Plays the phone through the sample back-end's control route.
        function phone(action: string) {
            const request = new XMLHttpRequest()
            request.open("POST", Journey.backendUrl() + "_phone/handoff/" + action)
            request.send()
            tryVerify(() => request.readyState === XMLHttpRequest.DONE, 5000, action)
            compare(request.status, 204, action)
        }

        function latestToken(): string {
            const tokens = Journey.handoffTokens()
            return tokens.length > 0 ? tokens[tokens.length - 1] : ""
        }

        // The token in the code on the screen, read from a picture of this step.
        function shownToken(step: string): string {
            tryVerify(() => card.controller.state === "code", 10000, "a code is shown")
            shoot(step)
            const text = Journey.readQrCode(Checks.artifact("qr_handoff", step))
            verify(text.startsWith("NUVRA_") && text.endsWith("_HANDOFF"), "a handoff code: " + text)
            return Journey.handoffTokenOf(text)
        }

        function test_a_theTicketPageShowsTheServersTokenAsACode() {
            topPage("splashScreen")
            tryCompare(holder.app.navigator, "busy", false)  // the root stack takes no press while it moves
            mouseClick(waitFor("splash_next"))
            // Narrow, the card is not there, and neither is its channel.
            host.width = 900
            const page = topPage("licenseSignInScreen")
            tryVerify(() => !page.animateEntrance, 10000, "the entrance has run")
            verify(Journey.settle(holder), "the view came to rest")
            compare(find(holder, "qrHandoffCard"), null)
            compare(Journey.handoffConnections(), 0)
            compare(Journey.handoffTokens().length, 0)
            host.width = 1280
            card = waitFor("qrHandoffCard")
            tryVerify(() => Journey.handoffTokens().length === 1, 10000, "the server issued a token")
            compare(shownToken("01_code"), latestToken())
            compare(Journey.handoffConnections(), 1)
        }

        function test_b_cancellingThePreviewOpensANewConnectionWithANewCode() {
            const before = latestToken()
            phone("preview")
            tryVerify(() => card.controller.state === "preview", 5000)
            compare(waitFor("qrHandoffSignInAs").text, "Als Lena Muster anmelden")
            shoot("02_preview")

            mouseClick(waitFor("qrHandoffCancel"))
            tryVerify(() => latestToken() !== before, 10000, "a new token")
            const token = shownToken("03_new_code")
            compare(token, latestToken())
            verify(token !== before)
            tryVerify(() => Journey.handoffConnections() === 1, 5000, "the old connection is closed")
        }

        function test_c_aDroppedChannelComesBackWithANewCode() {
            const before = latestToken()
            phone("drop")
            tryVerify(() => latestToken() !== before, 15000, "reconnected with a new token")
            const token = shownToken("04_reconnected")
            compare(token, latestToken())
            compare(Journey.handoffConnections(), 1)
        }

        function test_d_theCameraReadsTheTicketLinkIntoTheConfirmation() {
            mouseClick(waitFor("ticket_sign_in_camera"))
            waitFor("qrCodeScanner")
            const confirm = waitFor("licenseConfirmScreen")
            verify(Journey.settle(confirm), "the card has grown into the page")
            compare(find(confirm, "ticket_confirm_greeting").text, "Hallo Lena!")
            verify(find(holder, "qrCodeScanner") === null, "the scanner has closed")
            shoot("05_scanned_ticket")
            confirm.close()
            tryVerify(() => find(holder, "licenseConfirmScreen") === null, 10000, "back on the ticket page")
        }

        function test_e_thePhonesConfirmationOpensTheLearnersHome() {
            phone("preview")
            tryVerify(() => card.controller.state === "preview", 5000)
            phone("confirm")
            topPage("homePage")
            tryVerify(() => ApiProvider.hasLearner, 20000)
            verify(Journey.hasStoredToken())
            shoot("06_home")
        }
    }
}
