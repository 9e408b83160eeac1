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

    Component {
        id: dropdownComponent
        SimpleDropdownFormField {
            objectName: "car"
            width: 300
            label: "Auto"
            value: "cA"
            choices: ListModel {
                function labelOf(value: string): string {
                    for (let i = 0; i < count; ++i) {
                        if (get(i).value === value)
                            return get(i).label
                    }
                    return ""
                }
                ListElement { value: "cA"; label: "Golf" }
                ListElement { value: "cB"; label: "W-2" }
            }
            property var chosenValues: []
            property int creates: 0
            property var edits: []
            onChosen: value => chosenValues.push(value)
            onCreate: creates++
            onEdit: value => edits.push(value)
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

    // The drive editor's car and companion field: "Neu" asks to create and never becomes the
    // value; a long press, on the chosen record or on one in the list, asks to edit it.
    TestCase {
        name: "SimpleDropdownFormField"
        when: windowShown

        function test_newCreatesAndALongPressEdits() {
            const field = createTemporaryObject(dropdownComponent, root)
            const box = findChild(field, "carBox")
            const menu = findChild(field, "carMenu")
            mouseClick(box)
            tryVerify(() => menu.opened)
            mouseClick(findChild(menu.contentItem, "car_new"))
            tryCompare(field, "creates", 1)
            tryVerify(() => !menu.visible)
            compare(field.chosenValues, [])
            compare(field.value, "cA")

            mousePress(box)
            tryCompare(field.edits, "length", 1)
            mouseRelease(box)
            compare(field.edits, ["cA"])
            verify(!menu.visible)

            mouseClick(box)
            tryVerify(() => menu.opened)
            const other = findChild(menu.contentItem, "car_cB")
            mousePress(other)
            tryCompare(field.edits, "length", 2)
            mouseRelease(other)
            compare(field.edits[1], "cB")
            tryVerify(() => !menu.visible)
            compare(field.chosenValues, [])

            mouseClick(box)
            tryVerify(() => menu.opened)
            mouseClick(findChild(menu.contentItem, "car_cB"))
            compare(field.chosenValues, ["cB"])
        }
    }
}
