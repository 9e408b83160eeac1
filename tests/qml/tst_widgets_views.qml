import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Widgets

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: loadableComponent
        Loadable {
            width: 300; height: 100
            property int presses: 0
            Button { objectName: "inner"; text: "Senden"; focus: true; onClicked: parent.parent.presses++ }
        }
    }
    Component { id: ratingComponent; StarRating { size: 24 } }
    Component { id: errorScreenComponent; ErrorScreen { width: 800; height: 600 } }

    TestCase {
        name: "Views"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        function test_loadableSwallowsClicksAndEnter() {
            const loadable = createTemporaryObject(loadableComponent, root, { loading: true })
            const inner = findChild(loadable, "inner")
            inner.forceActiveFocus()
            mouseClick(inner)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(loadable.presses, 0)
            verify(findChild(loadable, "loadingCover").visible)
            loadable.loading = false
            verify(!findChild(loadable, "loadingCover").visible)
            mouseClick(inner)
            compare(loadable.presses, 1)
        }

        function test_twoSnackBarsInARowShowOnlyTheSecond() {
            SnackBars.showNuvraSnackbar("Erste")
            SnackBars.showNuvraSnackbar("Zweite")
            tryVerify(() => SnackBars.current && SnackBars.current.text === "Zweite" && SnackBars.current.opened)
            const shown = SnackBars.current
            compare(SnackBars.waiting.length, 0)
            shown.close()
            tryVerify(() => SnackBars.current === null)
        }

        function test_starRating() {
            let tapped = 0
            const rating = createTemporaryObject(ratingComponent, root, { rating: 0, action: i => tapped = i })
            mouseClick(findChild(rating, "star3"))
            compare(tapped, 3)
        }

        function test_errorScreenShowsTheMessage() {
            const screen = createTemporaryObject(errorScreenComponent, root, { message: "logbook is null" })
            compare(screen.header.title, "Fehler")
            compare(findChild(screen, "errorCardMessage").text, "Fehler: logbook is null")
            const version = findChild(screen, "errorCardVersion")
            // the compiled-in version and build number, the whole text
            tryVerify(() => version.text.length > 0)
            verify(/^Version: \d+\.\d+\.\d+\nBuild: [1-9]\d*$/.test(version.text), version.text)
        }

        // A card gone before its version line was filled in (the start screen at a sign-out)
        // leaves nothing behind that reads it.
        function test_errorCardGoneAtOnceLeavesNoWork() {
            failOnWarning(/TypeError/)
            const card = Qt.createQmlObject('import Nuvra.Widgets; ErrorCard { message: "x" }', root)
            card.destroy()
            wait(50)
        }

        function test_avatarInitialsOrPicture() {
            const avatar = Qt.createQmlObject('import Nuvra.Widgets; AvatarCircle { name: "anna berger"; missingPictureUrl: "https://img.example/null" }', root)
            compare(findChild(avatar, "avatarInitials").text, "AB")
            avatar.pictureUrl = "https://img.example/null"
            verify(!avatar.showsPicture)
            avatar.pictureUrl = "https://img.example/42.png"
            verify(avatar.showsPicture)
            avatar.destroy()
        }
    }
}
