import QtQuick
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Widgets

// A public station: Lena signs in by the phone's QR code (its preview shows her picture), opens
// a drive of her logbook with its map, and walks away; the idle sign-out leaves nothing of
// hers in the cache home (no answer, picture or map tile), only the files the caches keep
// their (empty) index in and Qt's own.
Item {
    id: host
    width: 1280
    height: 800

    // Made once the station is a public one, as the root view is at its start.
    Loader {
        id: holder
        anchors.fill: parent
        active: false
        sourceComponent: NuvraApp {}
        readonly property var app: item
    }

    JourneyCase {
        name: "JourneyPublicStation"
        appItem: holder
        journey: "public_station"

        function waitFor(root: var, name: string): var {
            let found = null
            tryVerify(() => (found = findChild(root, name)) !== null && found.visible, 20000, name)
            return found
        }

        function phone(action: string) {
            const request = new XMLHttpRequest()
            request.open("POST", Journey.backendUrl() + "_phone/handoff/" + action)
            request.send()
            tryVerify(() => request.readyState === XMLHttpRequest.DONE, 5000, action)
            compare(request.status, 204, action)
        }

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 10000)
            mouseClick(findChild(DialogHost.top.contentItem, objectName))
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        // What the cache home holds of a learner: anything but the caches' index files and Qt's own.
        function learnersFiles(): var {
            return Journey.cacheHome().filter(path => !/^(imageCache|tileCache)\.db/.test(path)
                                                     && !path.startsWith("qmlcache/") && !path.startsWith("qtshadercache"))
        }

        function test_aLearnerWhoWalksAwayLeavesNothingInTheCacheHome() {
            Journey.clearSignIn()
            verify(Journey.loadSettings(), "the settings with the journeys' QR key")
            Journey.useSampleTiles()
            verify(Journey.enterPublicStation())
            holder.active = true

            const next = waitFor(holder, "splash_next")
            tryCompare(holder.app.navigator, "busy", false)  // the root stack takes no press while it moves
            verify(Journey.settle(holder))
            mouseClick(next)
            const card = waitFor(holder, "qrHandoffCard")
            tryVerify(() => card.controller.state === "code", 20000, "a code is shown")
            phone("preview")
            tryVerify(() => card.controller.state === "preview", 5000)
            compare(waitFor(holder, "qrHandoffSignInAs").text, "Als Lena Muster anmelden")
            shoot("01_preview")
            phone("confirm")
            tryVerify(() => ApiProvider.hasLearner, 20000)
            tryVerify(() => holder.app.navigator.currentItem && holder.app.navigator.currentItem.pageItem
                      && holder.app.navigator.currentItem.pageItem.objectName === "homePage", 20000, "the home page")
            const home = holder.app.navigator.currentItem.pageItem
            // The home page's first-visit notes (a public station keeps no "seen" from before).
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 10000)
            closeTopDialog("bannerPrimaryButton")

            // A drive of her logbook, with its map.
            const navigator = findChild(home, "homeNavigator")
            mouseClick(waitFor(home, "drawerEntry_logbook"))
            tryVerify(() => findChild(navigator.currentItem, "logbookTab") !== null, 10000, "the logbook tab")
            tryCompare(navigator, "busy", false)
            const drive = waitFor(findChild(navigator.currentItem, "logbookTab"), "entryCard_entry-8b07c4e1")
            verify(Journey.settle(holder))
            mouseClick(drive)
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 10000, "the drive")
            tryCompare(navigator, "busy", false)
            waitFor(editor, "logbookEntryMap")
            shoot("02_drive_map")
            // Her picture of the preview and, where a tile service is set, the map's tiles.
            tryVerify(() => learnersFiles().some(path => path.startsWith("imageCache/")), 20000, "her picture kept")

            // Fifteen minutes and more without input: signed out, back at the start.
            Journey.idleFor(16)
            tryVerify(() => !ApiProvider.hasLearner && !Journey.hasStoredToken(), 20000, "signed out")
            waitFor(holder, "splash_next")
            shoot("03_signed_out")
            compare(learnersFiles(), [])
        }
    }
}
