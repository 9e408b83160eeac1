import QtQuick
import QtTest
import Nuvra.Frame

TestCase {
    name: "NuvraApp"
    width: 400
    height: 300
    when: windowShown

    Component {
        id: appComponent
        Item {
            width: 400
            height: 300
            property alias app: app
            NuvraApp { id: app }
        }
    }

    function findLabel(item) {
        if (item.text !== undefined && item.font !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findLabel(item.children[i])
            if (found)
                return found
        }
        return null
    }

    function test_showsTheProductNameAndFillsItsParent() {
        const holder = createTemporaryObject(appComponent, this)
        verify(holder)
        compare(holder.app.width, 400)
        compare(holder.app.height, 300)
        const label = findLabel(holder.app)
        verify(label)
        compare(label.text, "Nuvra")
    }
}
