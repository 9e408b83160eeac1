import QtQuick
import QtTest
import Journey

// The steps the logbook journeys share: the drive editor's distance typed, the editor scrolled
// by the wheel, and a signature drawn with the mouse.
JourneyCase {
    function typeDistance(editor: var, digits: string) {
        mouseClick(findChild(editor, "logbookDistanceInput"))
        for (const digit of digits)
            keyClick(Qt.Key_0 + Number(digit))
    }

    // Scrolls the editor by the wheel until the item shows whole in the window.
    function scrollTo(editor: var, item: var) {
        const flick = findChild(editor, "logbookEntryScroll")
        for (let i = 0; i < 40 && item.mapToItem(appItem, 0, item.height).y > appItem.height - 8; ++i) {
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
            tryVerify(() => !flick.moving, 2000)
        }
        verify(item.mapToItem(appItem, 0, item.height).y <= appItem.height, "scrolled into view")
    }

    // A tap on the signature card, a stroke drawn with the mouse on the drawing page (its picture
    // saved as `step` when given), "Fertig": the card shows the drawing.
    function sign(editor: var, field: string, step: string) {
        const card = findChild(editor, field + "Card")
        scrollTo(editor, card)
        const container = findChild(card, "dynamicSignatureContainer")
        mouseClick(card)
        tryVerify(() => container.route !== null && container.route.completed, 5000, "the drawing page of " + field)
        verify(Journey.settle(appItem), "the drawing page came to rest")
        const page = container.route.page
        compare(page.objectName, "signatureScreen")
        const canvas = findChild(page, "signatureCanvas")
        let x = canvas.width / 4
        let y = canvas.height / 3
        mousePress(canvas, x, y)
        for (let i = 0; i < 12; ++i) {
            x += canvas.width / 24
            y += (i % 2 === 0 ? 1 : -1) * canvas.height / 10
            mouseMove(canvas, x, y)
        }
        mouseRelease(canvas, x, y)
        if (step)
            shoot(step)
        mouseClick(findChild(page, "signatureSave"))
        tryVerify(() => container.route === null, 5000, "the drawing page closed")
        let drawing = null
        tryVerify(() => (drawing = findChild(container.closedContent, "signatureBytesImage")) !== null && drawing.visible
                  && drawing.status === Image.Ready, 5000, "the drawing on the card of " + field)
    }
}
