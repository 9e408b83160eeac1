import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Widgets
import Nuvra.WidgetSupport

Item {
    id: root
    width: 800
    height: 600

    Component { id: networkImage; SimpleNetworkImage { width: 120; height: 80 } }
    Component { id: galleryDrag; PhotoGalleryDrag {} }
    Component { id: mapComponent; ClickableDynamicMap { width: 400; height: 400; latitude: 47.0707; longitude: 15.4312 } }
    Component { id: videoComponent; VideoScreen { width: 640; height: 480 } }
    Component { id: waveComponent; BaseWaveScreen { width: 500; height: 600 } }
    Component { id: cropComponent; SquareCropDialog { pictureSize: Qt.size(500, 750) } }

    TestCase {
        name: "MediaViews"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        function test_ofImageShapesThePlaceholder() {
            const inputs = NetworkImages.ofImage({ url: "/media/q1.png", width: 0, height: 600, blurHash: "LPPMjT" })
            compare(inputs.address, "/media/q1.png")
            compare(inputs.aspectRatio, 1 / 600)
            compare(inputs.blurHash, "LPPMjT")
            verify(inputs.alternatingAddress === undefined)
            const none = NetworkImages.ofImage({}, { url: "/media/q6b.png" })
            compare(none.address, "")
            compare(none.alternatingAddress, "/media/q6b.png")
            verify(none.aspectRatio === undefined)
        }

        function test_aPictureThatCannotBeHadShowsTheErrorPicture() {
            const view = createTemporaryObject(networkImage, root, {
                address: "file:///etc/hostname", blurHash: "LPPMjTBQfPocurayfPf6f~fPfPfP", aspectRatio: 1.5 })
            tryVerify(() => view.failed, 5000)
            verify(findChild(view, "blurHashPlaceholder").visible)
            verify(findChild(view, "imageErrorIcon").visible)
            tryCompare(findChild(view, "blurHashPlaceholder"), "status", Image.Ready)

            // Without a hash the box stays empty.
            const bare = createTemporaryObject(networkImage, root, { address: "ftp://x/y.png" })
            tryVerify(() => bare.failed, 5000)
            verify(!findChild(bare, "blurHashPlaceholder").visible)
        }

        function test_aPairAlternatesOnTheCommonBeat() {
            const pair = createTemporaryObject(networkImage, root, {
                address: "a.png", alternatingAddress: "b.png", sourceFactory: text => Qt.resolvedUrl(text) })
            const other = createTemporaryObject(networkImage, root, {
                address: "c.png", alternatingAddress: "d.png", sourceFactory: text => Qt.resolvedUrl(text) })
            const first = pair.showsAlternate
            tryVerify(() => pair.showsAlternate !== first, 2000)
            compare(other.showsAlternate, pair.showsAlternate)
            compare(findChild(pair, "alternatingNetworkImage").visible, pair.showsAlternate)
        }

        function test_galleryDragGlidesBackOrCloses() {
            const drag = createTemporaryObject(galleryDrag, root)
            drag.start()
            drag.update(120)
            drag.update(80)
            compare(drag.offset, 200)
            fuzzyCompare(drag.opacity, 0.8, 1e-9)
            drag.start()
            drag.update(40)
            verify(!drag.end())
            compare(drag.offset, 0)
            compare(drag.opacity, 1)
            compare(drag.moveDuration, 300)
            tryCompare(drag, "moveDuration", 0, 1000)
            drag.start()
            drag.update(-60)
            verify(drag.end())
            compare(drag.opacity, 0)
        }

        function test_mapTakesNoInputButATap() {
            const map = createTemporaryObject(mapComponent, root, { tileUrlTemplate: "" })
            const pin = findChild(map, "mapPin")
            verify(pin.visible)
            const before = Qt.point(pin.x, pin.y)
            const tiles = findChild(map, "mapTile")
            verify(tiles !== null)
            const tileBefore = tiles.parent.x
            // A press would open the map search, so the test wheels and keys only.
            mouseWheel(map, 200, 200, 0, 120)
            mouseWheel(map, 200, 200, 0, -360)
            map.forceActiveFocus()
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Plus)
            compare(Qt.point(pin.x, pin.y), before)
            compare(tiles.parent.x, tileBefore)
            // Without a tile service every tile is the offline placeholder.
            verify(findChild(map, "offlineTile").visible)
        }

        function test_videoPagesKeepTheVideosShape() {
            const square = createTemporaryObject(videoComponent, root, { video: { url: "", width: 0, height: 0 } })
            fuzzyCompare(square.aspectRatio, 16 / 9, 1e-9)
            const portrait = createTemporaryObject(videoComponent, root, { video: { url: "", width: 1080, height: 1920 } })
            fuzzyCompare(portrait.aspectRatio, 9 / 16, 1e-9)
        }

        function test_videoDrawsAFrameOfTheTestSourceAndEndsWithItsPage() {
            const page = createTemporaryObject(videoComponent, root, {
                title: "Test", video: { url: Qt.resolvedUrl("../support/fixtures/media/clip.mp4"), width: 160, height: 90 } })
            const player = findChild(page, "videoPlayer")
            tryVerify(() => player.frameShown || player.failed, 15000)
            verify(!player.failed)
            verify(!findChild(page, "videoErrorIcon").visible)
            page.destroy()
            wait(50)
        }

        function test_aVideoThatCannotPlayShowsTheErrorIcon() {
            const page = createTemporaryObject(videoComponent, root, {
                video: { url: "file:///nonexistent/video.mp4", width: 16, height: 9 } })
            tryVerify(() => findChild(page, "videoErrorIcon").visible, 15000)
        }

        function test_waveBlockFillsTheWindowBelowTheHeader() {
            const page = createTemporaryObject(waveComponent, root, { headerHeight: 10 })
            compare(findChild(page, "waveBlock").height, 600 - (10 - 16))
            page.headerHeight = 700
            compare(findChild(page, "waveBlock").height, 0)
        }

        // The waves are painted once and moved: they travel without their shape changing, one
        // period wider than the header so that no edge shows; they glide while the page comes
        // into view and rest after it, and glide again when a hidden page shows again.
        function test_wavesGlideInWithoutBeingPaintedAgainThenRest() {
            const page = createTemporaryObject(waveComponent, root)
            const wave = findChild(page, "backWave")
            compare(wave.width, 500 + wave.period)
            compare(wave.period, 500 / 1.6)
            compare(wave.progress, 0)
            const startX = wave.x
            tryVerify(() => wave.x !== startX, 2000, "the wave moves")
            verify(wave.x <= 0 && wave.x >= -wave.period)
            compare(wave.progress, 0, "moving does not change the painted shape")
            tryVerify(() => !page.gliding, page.entranceMs + 2000, "the entrance ends")
            const restingX = wave.x
            wait(50)
            compare(wave.x, restingX, "after it the wave rests")
            page.visible = false
            page.visible = true
            tryVerify(() => wave.x !== restingX, 2000, "it glides again when the page shows again")
        }

        function test_cropOffsetStaysOnThePicture() {
            const crop = createTemporaryObject(cropComponent, root, {
                maxOffset: zoom => Qt.point(0, (750 - 500 / zoom) / 2 / (500 / zoom)) })
            crop.open()
            crop.clampOffset(3, 3)
            compare(crop.offset, Qt.point(0, 0.25))
        }
    }
}
