import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Calendar

// Day or week pages side by side over the time grid: the shown page and its neighbours load
// their ranges as the user moves. `card` draws an entry's box; a "Mehr..." box stands for the
// entries that do not fit.
ColumnLayout {
    id: view

    required property CalendarController controller
    property string weekdayPattern: "EEE"
    property Component card: null
    property real labelWidth: 48
    // Tapping a day header opens that day.
    property bool headersOpenDays: true
    signal entryTapped(int entry)

    spacing: 0

    function scrollToMinute(minute: real) {
        const perMinute = view.controller.slotHeight / view.controller.slotMinutes
        const top = Math.max(0, Math.min(minute * perMinute, grid.contentHeight - grid.height))
        grid.contentY = view.controller.topMinuteShowing(top / perMinute) * perMinute
    }

    // Three pages, the shown one in the middle: after a swipe the neighbour becomes the shown
    // page and the pages are laid out around it again.
    Connections {
        target: view.controller
        function onDisplayDateChanged() { pages.recentre() }
        function onScrollRequested() { view.scrollToMinute(view.controller.scrollMinute) }
    }

    Component.onCompleted: view.controller.showPage(view.controller.displayPage)

    Row {
        objectName: "calendarDayHeaders"
        Layout.fillWidth: true
        leftPadding: view.labelWidth
        Repeater {
            model: view.controller.dayHeaders(pages.base + pages.currentIndex - 1, view.weekdayPattern)
            delegate: Column {
                id: header
                required property var modelData
                objectName: "calendarDayHeader_" + Qt.formatDate(modelData.date, "yyyy-MM-dd")
                width: (view.width - view.labelWidth) / view.controller.daysPerPage()
                topPadding: 4
                bottomPadding: 4
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: header.modelData.weekday
                    color: header.modelData.nonWorking ? Theme.colors.outline : Theme.colors.onSurface
                    font: Theme.text.labelSmall.font
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: header.modelData.day
                    color: header.modelData.today ? Theme.colors.primary : Theme.colors.onSurface
                    font: Theme.text.titleMedium.font
                }
                TapHandler {
                    enabled: view.headersOpenDays && view.controller.view === "week"
                    onTapped: view.controller.openDay(header.modelData.date)
                }
            }
        }
    }

    Flickable {
        id: grid
        objectName: "calendarTimeGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentHeight: view.controller.dayHeight
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: labels
            width: view.labelWidth
            Repeater {
                model: view.controller.timeLabels
                Label {
                    required property string modelData
                    width: view.labelWidth
                    height: view.controller.slotHeight
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.text.labelSmall.font
                    color: Theme.colors.onSurfaceVariant
                }
            }
        }

        ListView {
            id: pages
            objectName: "calendarPages"
            x: view.labelWidth
            width: grid.width - view.labelWidth
            height: view.controller.dayHeight
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            cacheBuffer: 0
            interactive: width > 0
            model: 3
            currentIndex: 1
            readonly property int base: view.controller.displayPage
            function recentre() {
                positionViewAtIndex(1, ListView.Beginning)
                currentIndex = 1
            }
            onMovementEnded: if (currentIndex !== 1) view.controller.showPage(base + currentIndex - 1)

            // A turn of the wheel scrolls the hours, as it does over their column: the days turn
            // by drag and by the arrows, never under a wheel meant for the hours.
            WheelHandler {
                orientation: Qt.Vertical
                onWheel: event => {
                    const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2
                    grid.contentY = Math.max(0, Math.min(grid.contentHeight - grid.height, grid.contentY - step))
                }
            }

            delegate: Item {
                id: page
                required property int index
                readonly property int number: pages.base + index - 1
                width: pages.width
                height: pages.height

                TimeGrid {
                    anchors.fill: parent
                    slotCount: view.controller.dayHeight / view.controller.slotHeight
                    days: view.controller.daysPerPage()
                    nonWorking: view.controller.dayHeaders(page.number, "").map(day => day.nonWorking)
                    lineColor: Theme.colors.outlineVariant
                    nonWorkingColor: Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g,
                                             Theme.colors.onSurface.b, 0.04)
                }

                Repeater {
                    model: CalendarPageModel {
                        controller: view.controller
                        page: page.number
                        width: page.width
                    }
                    delegate: Item {
                        id: box
                        required property int entry
                        required property string entryId
                        required property string eventName
                        required property string description
                        required property string location
                        required property string timeText
                        required property string timeRange
                        required property color entryColor
                        required property string kind
                        required property real boxX
                        required property real boxY
                        required property real boxWidth
                        required property real boxHeight
                        required property int moreCount
                        objectName: moreCount > 0 ? "calendarMore" : "calendarEntry_" + entryId
                        x: boxX + 1
                        y: boxY + 1
                        width: boxWidth - 2
                        height: boxHeight - 2

                        Loader {
                            anchors.fill: parent
                            active: box.moreCount === 0
                            sourceComponent: view.card
                            onLoaded: {
                                item.kind = Qt.binding(() => box.kind)
                                item.eventName = Qt.binding(() => box.eventName)
                                item.entryColor = Qt.binding(() => box.entryColor)
                                if (item.description !== undefined) item.description = Qt.binding(() => box.description)
                                if (item.location !== undefined) item.location = Qt.binding(() => box.location)
                                if (item.timeText !== undefined) item.timeText = Qt.binding(() => box.timeText)
                                if (item.timeRange !== undefined) item.timeRange = Qt.binding(() => box.timeRange)
                                item.tapped.connect(() => view.entryTapped(box.entry))
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: box.moreCount > 0
                            radius: 4
                            color: Theme.colors.primaryContainer
                            opacity: 0.8
                            Label {
                                anchors.fill: parent
                                text: qsTr("Mehr...")
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.colors.onPrimaryContainer
                            }
                        }
                    }
                }
            }
        }
    }
}
