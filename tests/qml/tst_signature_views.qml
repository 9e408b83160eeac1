import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Signature

Item {
    id: root
    width: 600
    height: 800

    property int closes: 0
    property var saved: []

    // The editable card opens its drawing page on the navigator of the page that holds it.
    RootNavigatorView {
        id: navigatorView
        anchors.fill: parent
        initialRoute: "NavigationRoute.homepage"
        pages: ({ "HomePageScreen": sourcePage })
    }
    Component { id: sourcePage; Item {} }

    Component {
        id: screenComponent
        SignatureScreen {
            width: root.width
            height: root.height
            title: "Unterschrift"
            closeContainer: () => root.closes++
            saveAction: bytes => root.saved.push(bytes)
        }
    }
    Component { id: displayComponent; SignatureCardDisplay { width: 200; title: "Begleiter" } }
    Component { id: dynamicComponent; DynamicSignatureCard { width: 200; title: "Unterschrift"; onChanged: bytes => root.saved.push(bytes) } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: cropComponent; SignatureCrop {} }

    TestCase {
        name: "SignatureViews"
        when: windowShown

        function dialogShown() { return !!DialogHost.top && DialogHost.top.visible }

        function init() {
            tryVerify(() => !dialogShown())
            DialogHost.root = root
            root.closes = 0
            root.saved = []
        }
        function cleanup() {
            if (dialogShown())
                DialogHost.top.close()
            tryVerify(() => !dialogShown())
            while (RootNavigator.depth > 1)
                RootNavigator.pop()
            tryCompare(navigatorView, "busy", false)
            DialogHost.root = null
        }

        function stroke(canvas, x, y) {
            mousePress(canvas, x, y)
            mouseMove(canvas, x + 20, y + 10)
            mouseMove(canvas, x + 60, y + 5)
            mouseRelease(canvas, x + 60, y + 5)
        }

        function test_nothingDrawnLeavesWithoutAskingAndCannotSave() {
            const screen = createTemporaryObject(screenComponent, root)
            const save = findChild(screen, "signatureSave")
            verify(!save.enabled)
            verify(!findChild(screen, "signatureUndo").enabled)
            verify(findChild(screen, "signatureClear").enabled)
            screen.leave()
            compare(root.closes, 1)
            verify(!dialogShown())

            // Drawn and undone again: the same.
            const other = createTemporaryObject(screenComponent, root)
            const canvas = findChild(other, "signatureCanvas")
            stroke(canvas, 50, 100)
            verify(findChild(other, "signatureSave").enabled)
            mouseClick(findChild(other, "signatureUndo"))
            verify(!findChild(other, "signatureSave").enabled)
            verify(findChild(other, "signatureRedo").enabled)
            other.leave()
            compare(root.closes, 2)
        }

        function test_leavingADrawingAsksAndDiscardCloses() {
            const screen = createTemporaryObject(screenComponent, root)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            screen.leave()
            tryVerify(() => dialogShown())
            compare(root.closes, 0)
            mouseClick(findChild(DialogHost.top.contentItem, "nativeOption1"))  // "Verwerfen"
            compare(root.closes, 1)
            wait(0)
            compare(root.saved.length, 0)
        }

        function test_saveHandsOverOncePngAndClosesOnce() {
            const screen = createTemporaryObject(screenComponent, root)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            const save = findChild(screen, "signatureSave")
            verify(save.enabled)
            mouseClick(save)
            mouseClick(save)
            compare(root.closes, 1)
            tryCompare(root.saved, "length", 1)
            wait(50)
            compare(root.saved.length, 1)
            const bytes = root.saved[0]
            verify(bytes.byteLength > 8)
            const head = new Uint8Array(bytes, 0, 4)
            compare([head[1], head[2], head[3]], [0x50, 0x4E, 0x47])  // "PNG"
        }

        function test_afterClearSavingGivesAnInklessDrawingThatTheCardDrops() {
            const screen = createTemporaryObject(screenComponent, root)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            mouseClick(findChild(screen, "signatureClear"))
            verify(findChild(screen, "signatureSave").enabled)
            mouseClick(findChild(screen, "signatureSave"))
            tryCompare(root.saved, "length", 1)

            const crop = createTemporaryObject(cropComponent, root)
            const spy = createTemporaryObject(spyComponent, root, { target: crop, signalName: "cropped" })
            crop.crop(root.saved[0])
            wait(200)
            compare(spy.count, 0)
        }

        function test_inkIsCroppedAndHandedOver() {
            const screen = createTemporaryObject(screenComponent, root)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            mouseClick(findChild(screen, "signatureSave"))
            tryCompare(root.saved, "length", 1)
            const crop = createTemporaryObject(cropComponent, root)
            const spy = createTemporaryObject(spyComponent, root, { target: crop, signalName: "cropped" })
            crop.crop(root.saved[0])
            spy.wait(2000)
            verify(spy.signalArguments[0][0].byteLength < root.saved[0].byteLength)
        }

        function test_readOnlyCardNeverShowsTheErrorColour() {
            const readOnly = createTemporaryObject(dynamicComponent, root, { editable: false, errorColor: "red" })
            const title = findChild(readOnly, "signatureTitle")
            verify(title.visible)
            verify(!Qt.colorEqual(title.color, "red"))
            verify(!Qt.colorEqual(title.color, Theme.colors.onSurfaceVariant))

            const editable = createTemporaryObject(dynamicComponent, root, { editable: true, errorColor: "red" })
            tryVerify(() => findChild(editable, "dynamicSignatureContainer").closedContent !== null)
            const editableTitle = findChild(findChild(editable, "dynamicSignatureContainer").closedContent, "signatureTitle")
            verify(Qt.colorEqual(editableTitle.color, "red"))
        }

        function test_aTapOnTheEditableCardOpensTheDrawingWhoseInkComesBack() {
            tryVerify(() => navigatorView.currentItem !== null)
            const card = createTemporaryObject(dynamicComponent, navigatorView.currentItem, { editable: true })
            const container = findChild(card, "dynamicSignatureContainer")
            tryVerify(() => container.closedContent !== null)
            mouseClick(card)
            tryVerify(() => container.route !== null && container.route.completed, 3000, "the drawing page opened")
            tryCompare(navigatorView, "busy", false)
            const screen = findChild(navigatorView, "signatureScreen")
            verify(screen)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            mouseClick(findChild(screen, "signatureSave"))
            tryCompare(root.saved, "length", 1)
            tryVerify(() => container.route === null, 3000, "the page closed into the card")
        }

        function test_displayPrefersBytesOverTheAddress() {
            const screen = createTemporaryObject(screenComponent, root)
            stroke(findChild(screen, "signatureCanvas"), 50, 100)
            mouseClick(findChild(screen, "signatureSave"))
            tryCompare(root.saved, "length", 1)
            const display = createTemporaryObject(displayComponent, root,
                                                  { imageBytes: root.saved[0], imageUrl: "user/sig.png" })
            const bytesImage = findChild(display, "signatureBytesImage")
            verify(bytesImage.visible)
            tryCompare(bytesImage, "status", Image.Ready)
            verify(!findChild(display, "signatureNetworkImage").visible)
        }
    }
}
