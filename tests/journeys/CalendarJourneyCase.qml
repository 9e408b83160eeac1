import QtQuick
import Journey

// The step the journeys through the employee's calendar share: an entry scrolled into the window
// by the wheel, as a user does, since the day opens two hours before now.
JourneyCase {
    // The calendar entry of that name, whole in the window. The view comes to rest first, so that
    // a calendar page on its way out holds no entry of that name.
    function calendarEntryShown(root: var, name: string): var {
        verify(Journey.settle(appItem), "the view came to rest")
        let entry = null
        tryVerify(() => (entry = findChild(root, name)) !== null && entry.visible, 8000, name)
        let grid = entry.parent
        while (grid && grid.objectName !== "calendarTimeGrid")
            grid = grid.parent
        verify(grid, "the calendar's time grid holds " + name)
        for (let i = 0; i < 40 && entry.mapToItem(appItem, 0, entry.height).y > appItem.height - 8; ++i) {
            mouseWheel(grid, grid.width / 2, grid.height / 2, 0, -120)
            tryVerify(() => !grid.moving, 2000)
        }
        verify(entry.mapToItem(appItem, 0, entry.height).y <= appItem.height - 8, name + " scrolled into the window")
        return entry
    }
}
