import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Theme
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
    Component {
        id: refreshedListComponent
        Item {
            width: 300; height: 400
            property alias list: list
            property alias refresher: refresher
            property int refreshes: 0
            ListView {
                id: list
                anchors.fill: parent
                model: 30
                delegate: Label { text: index; height: 40 }
            }
            PullToRefresh {
                id: refresher
                flickable: list
                onRefresh: { refreshes++; refreshing = true }
            }
        }
    }
    Component { id: filledButtonComponent; FilledButton { x: 20; y: 20; text: "Lernziel setzen"; fill: "#00696e"; labelColor: "#ffffff" } }
    Component { id: themedButtonComponent; FilledButton { x: 20; y: 20; text: "Lernziel setzen" } }

    TestCase {
        name: "Views"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        // The style's raised background ignores a fill given on the button; ours shows it, with
        // the label in the fill's "on" colour.
        function test_aFilledButtonShowsItsFill() {
            const button = createTemporaryObject(filledButtonComponent, root)
            waitForRendering(button)
            const image = grabImage(root)
            // above the label, inside the fill
            const shown = image.pixel(button.x + button.width / 2, button.y + button.topInset + 3)
            verify(Qt.colorEqual(shown, "#00696e"), shown)
            verify(Qt.colorEqual(button.contentItem.color, "#ffffff"))
            // Without colours of its own: the theme's primary and the text colour on it.
            const themed = createTemporaryObject(themedButtonComponent, root)
            verify(Qt.colorEqual(themed.contentItem.color, Theme.colors.onPrimary), themed.contentItem.color)
            verify(!Qt.colorEqual(Theme.colors.onPrimary, "#000000"), "a theme is shown")
        }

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

        function pull(list, distance) {
            mousePress(list, 150, 50)
            for (let y = 60; y <= 50 + distance; y += 10) mouseMove(list, 150, y)
            mouseRelease(list, 150, 50 + distance)
        }

        function test_pullToRefreshAsksOnceUntilTheRefreshEnds() {
            const page = createTemporaryObject(refreshedListComponent, root)
            pull(page.list, 40)
            tryVerify(() => page.list.verticalOvershoot === 0)
            compare(page.refreshes, 0, "a short pull")
            pull(page.list, 200)
            compare(page.refreshes, 1)
            verify(findChild(page.refresher, "pullToRefreshSpinner").running)
            keyClick(Qt.Key_F5)
            tryVerify(() => page.list.verticalOvershoot === 0)
            pull(page.list, 200)
            compare(page.refreshes, 1, "one refresh at a time")
            page.refresher.refreshing = false
            tryVerify(() => !findChild(page.refresher, "pullToRefreshIndicator").visible)
            keyClick(Qt.Key_F5)
            compare(page.refreshes, 2)
            page.refresher.refreshing = false
            page.refresher.active = false
            keyClick(Qt.Key_F5)
            compare(page.refreshes, 2, "F5 only while active")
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
