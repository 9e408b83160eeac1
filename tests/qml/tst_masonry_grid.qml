import QtQuick
import QtTest
import Nuvra.Widgets

// The staggered grid: children go to the shortest column, and a grid that goes while its
// children still follow it leaves nothing behind.
TestCase {
    id: testCase
    name: "MasonryGrid"
    width: 400
    height: 400
    when: windowShown
    visible: true

    Component {
        id: gridComponent
        MasonryGrid {
            width: 300
            columns: 2
            rowSpacing: 8
            columnSpacing: 10
            property alias cells: cells
            Repeater {
                id: cells
                model: [40, 20, 30]
                delegate: Rectangle {
                    required property int modelData
                    height: modelData
                }
            }
        }
    }

    function test_childrenGoToTheShortestColumn() {
        const grid = createTemporaryObject(gridComponent, testCase)
        tryCompare(grid, "implicitHeight", 58)
        const first = grid.cells.itemAt(0), second = grid.cells.itemAt(1), third = grid.cells.itemAt(2)
        compare([first.x, first.y, first.width], [0, 0, 145])
        compare([second.x, second.y], [155, 0])
        compare([third.x, third.y], [155, 28])
        first.height = 10
        tryCompare(third, "x", 0)
        compare(third.y, 18)
    }

    Component {
        id: hiddenPageComponent
        Item {
            property alias grid: grid
            MasonryGrid {
                id: grid
                width: 300
                Repeater {
                    model: 3
                    delegate: Rectangle { height: 20 }
                }
            }
        }
    }

    // A page covered by another is hidden; when it goes, its items show again on the way out
    // and tell a grid whose scope is gone already.
    function test_aHiddenPageThatGoesLeavesTheGridQuiet() {
        failOnWarning(/MasonryGrid/)
        const page = hiddenPageComponent.createObject(testCase)
        tryCompare(page.grid, "implicitHeight", 60)
        page.visible = false
        page.destroy()
        wait(50)
    }
}
