import QtQuick

// A staggered grid: each child, in order, goes to the top of the shortest column. The columns
// come from `columns`, or when that is 0, from `maxColumnWidth` (as few columns as keep each
// at most that wide). Children take the column's width and keep their own height; hidden
// children take no place. Not scrolling by itself: its height is that of the longest column.
Item {
    id: grid

    property int columns: 0
    property real maxColumnWidth: 0
    property real columnSpacing: 0
    property real rowSpacing: 0
    default property alias content: holder.data

    readonly property int columnCount: columns > 0 ? columns
                                     : maxColumnWidth > 0 ? Math.max(1, Math.ceil(width / (maxColumnWidth + columnSpacing)))
                                     : 1
    readonly property real columnWidth: Math.max(0, (width - (columnCount - 1) * columnSpacing) / columnCount)

    implicitHeight: holder.laidOutHeight

    function relayout() {
        const heights = new Array(columnCount).fill(0)
        const used = new Array(columnCount).fill(false)
        for (let i = 0; i < holder.children.length; ++i) {
            const child = holder.children[i]
            if (!child.visible)
                continue
            let shortest = 0
            for (let c = 1; c < columnCount; ++c) {
                if (heights[c] < heights[shortest])
                    shortest = c
            }
            if (used[shortest])
                heights[shortest] += rowSpacing
            child.x = shortest * (columnWidth + columnSpacing)
            child.y = heights[shortest]
            child.width = columnWidth
            heights[shortest] += child.height
            used[shortest] = true
        }
        holder.laidOutHeight = Math.max(0, ...heights)
    }

    function scheduleLayout() {
        Qt.callLater(grid.relayout)
    }

    // Let go of the children first: when a hidden page goes, its items show again on the way out,
    // after this grid's scope is gone.
    Component.onDestruction: {
        for (const child of holder.watched) {
            child.heightChanged.disconnect(grid.scheduleLayout)
            child.visibleChanged.disconnect(grid.scheduleLayout)
        }
        holder.watched = []
    }

    onColumnCountChanged: scheduleLayout()
    onColumnWidthChanged: scheduleLayout()
    onRowSpacingChanged: scheduleLayout()

    Item {
        id: holder
        property real laidOutHeight: 0
        // The children whose height and visibility are followed: those still here.
        property var watched: []
        width: grid.width
        height: laidOutHeight

        onChildrenChanged: {
            const current = []
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (watched.indexOf(child) < 0) {
                    child.heightChanged.connect(grid.scheduleLayout)
                    child.visibleChanged.connect(grid.scheduleLayout)
                }
                current.push(child)
            }
            watched = current
            grid.scheduleLayout()
        }
    }
}
