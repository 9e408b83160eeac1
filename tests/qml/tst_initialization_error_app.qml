import QtQuick
import QtTest
import Nuvra.Frame

TestCase {
    id: testCase
    name: "InitializationErrorApp"
    width: 640
    height: 360
    visible: true
    when: windowShown

    Component {
        id: errorApp
        InitializationErrorApp { error: "file not found: .env" }
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_showsTheFixedMessageAndTheErrorInRed() {
        const app = createTemporaryObject(errorApp, testCase)
        const title = findByName(app, "errorTitle")
        const detail = findByName(app, "errorText")
        compare(title.text, "App konnte nicht starten. Bitte wende dich an den Support")
        compare(title.font.pixelSize, 18)
        compare(title.font.weight, Font.Bold)
        compare(detail.text, "file not found: .env")
        compare(detail.font.pixelSize, 16)
        verify(title.selectByMouse && detail.selectByMouse)

        // Both lines are drawn in red, centred, on an otherwise white page.
        const image = grabImage(app)
        compare(image.pixel(4, 4), Qt.rgba(1, 1, 1, 1))
        let redRows = 0
        for (let y = 0; y < image.height; y += 2) {
            for (let x = 0; x < image.width; ++x) {
                const p = image.pixel(x, y)
                if (p.r > 0.8 && p.g < 0.5 && p.b < 0.5) {
                    ++redRows
                    break
                }
            }
        }
        verify(redRows > 5, "red text rows: " + redRows)
        const column = title.parent
        fuzzyCompare(column.x + column.width / 2, app.width / 2, 1)
        fuzzyCompare(column.y + column.height / 2, app.height / 2, 1)
    }
}
