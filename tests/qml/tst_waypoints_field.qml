import QtQuick
import QtTest
import Nuvra.TrackScreens

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: fieldComponent
        WaypointsFormField {
            width: 400
            label: "Strecke"
            property var edits: []
            onEdited: waypoints => edits.push(waypoints)
        }
    }

    Item {
        id: page
        anchors.fill: parent
        property int escapes: 0
        Keys.onEscapePressed: escapes++
    }

    TestCase {
        name: "WaypointsFormField"
        when: windowShown

        function test_arrowKeysMoveTheHighlightEnterOrATapChooses() {
            const field = createTemporaryObject(fieldComponent, root)
            mouseClick(field.input.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            tryCompare(field, "suggestions", ["Graz", "Grabersdorf", "Grafendorf bei Hartberg"], 5000)
            const options = findChild(field, "waypointOptions")
            tryVerify(() => options.opened)
            const option = index => findChild(options.contentItem, "waypointOption_" + index)
            tryVerify(() => option(0) && option(0).highlighted)

            keyClick(Qt.Key_Down)
            verify(option(1).highlighted)
            verify(!option(0).highlighted)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)  // round the end
            verify(option(0).highlighted)
            keyClick(Qt.Key_Up)  // and back round the start
            verify(option(2).highlighted)
            compare(field.input.typedText, "gra")

            keyClick(Qt.Key_Return)
            compare(field.edits, [["Grafendorf bei Hartberg"]])

            // A tap chooses the tapped one.
            mouseClick(field.input.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            tryVerify(() => options.opened && option(1))
            mouseClick(option(1))
            compare(field.edits[1], ["Grafendorf bei Hartberg", "Grabersdorf"])
        }

        // The page around the field leaves on Escape; with suggestions shown, Escape only
        // closes them.
        function test_escapeClosesTheSuggestionsBeforeThePage() {
            const field = createTemporaryObject(fieldComponent, page)
            mouseClick(field.input.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            tryVerify(() => field.suggestions.length > 0, 5000)
            keyClick(Qt.Key_Escape)
            compare(field.suggestions, [])
            compare(field.input.typedText, "gr")
            compare(page.escapes, 0)
            keyClick(Qt.Key_Escape)
            compare(page.escapes, 1)
        }
    }
}
