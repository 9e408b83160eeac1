import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// The appointment list: pinned month headers over their rows, then the driving lessons still to
// be taken. Scrollable, it jumps to today once per showing and offers a button down to the end;
// otherwise it is as tall as its rows and lets its page scroll.
Item {
    id: calendar

    // The EducationCalendarModel of the page.
    required property var model
    property bool scrollable: true
    property real horizontalPadding: 16
    readonly property alias list: list
    readonly property bool showsScrollDown: scrollable && list.contentHeight - list.height > 0
                                            && list.contentHeight - list.height - list.contentY > 200

    implicitHeight: scrollable ? 400 : list.contentHeight

    function syncTheme() {
        model.setThemeColors(Theme.cardColor, Theme.colors.primary, Theme.colors.onSurface, !Theme.dark)
    }
    Component.onCompleted: syncTheme()
    Connections {
        target: Theme
        function onChanged() { calendar.syncTheme() }
    }

    ListView {
        id: list
        objectName: "educationCalendarList"
        anchors.fill: parent
        interactive: calendar.scrollable
        clip: calendar.scrollable
        model: calendar.model
        property bool jumped: false

        section.property: "section"
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Item {
            required property string section
            width: list.width
            height: calendar.model.headerHeight + 16
            Rectangle {
                readonly property real indent: section === "open" ? 24 : calendar.horizontalPadding + 8
                objectName: "calendarHeader_" + section
                x: indent
                width: parent.width - 2 * indent
                height: calendar.model.headerHeight
                radius: 8
                color: Theme.cardColor
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    PathIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        path: section === "open" ? DrivingSchoolIcons.emptyCircle : DrivingSchoolIcons.calendarMonth
                        size: 20
                        color: Theme.colors.primary
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: section === "open" ? qsTr("Offene Fahrlektionen") : section
                        color: Theme.colors.primary
                        font: Theme.text.titleSmall.font
                    }
                }
            }
        }

        delegate: Item {
            id: slot
            required property int index
            required property string kind
            required property real rowHeight
            required property var model
            width: list.width
            height: rowHeight

            Loader {
                x: calendar.horizontalPadding
                width: list.width - calendar.horizontalPadding - 16
                height: slot.kind === "open" ? 32 : 50
                sourceComponent: slot.kind === "open" ? openRow : appointmentRow
            }

            Component {
                id: appointmentRow
                AppointmentRow {
                    row: slot.model
                    rowIndex: slot.index
                    calendarModel: calendar.model
                }
            }
            Component {
                id: openRow
                Row {
                    objectName: "openLessonRow" + slot.index
                    spacing: 4
                    Label {
                        width: 40
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        text: slot.model.title
                    }
                    Label { anchors.verticalCenter: parent.verticalCenter; text: "x" }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        width: list.width - calendar.horizontalPadding - 80
                        elide: Text.ElideRight
                        text: slot.model.timeLine
                    }
                }
            }
        }

        // Once per showing, after the first frame with a scroll position: today near the top.
        function jumpToToday() {
            if (jumped || !calendar.scrollable || height <= 0 || count === 0)
                return
            jumped = true
            const maximum = Math.max(0, contentHeight - height)
            contentY = originY + Math.min(Math.max(calendar.model.todayOffset() - height / 10, 0), maximum) + 8
            returnToBounds()
        }
        onHeightChanged: Qt.callLater(jumpToToday)
        onCountChanged: Qt.callLater(jumpToToday)

        NumberAnimation {
            id: toEnd
            target: list
            property: "contentY"
            duration: 350
            easing.type: Easing.OutCubic
        }
    }

    RoundButton {
        objectName: "scrollDownButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 48
        height: 48
        opacity: calendar.showsScrollDown ? 1 : 0
        scale: calendar.showsScrollDown ? 1 : 0.6
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on scale { NumberAnimation { duration: 200 } }
        contentItem: PathIcon { path: DrivingSchoolIcons.arrowDown; size: 24; color: Theme.colors.onSurface }
        background: Rectangle {
            radius: width / 2
            color: Theme.colors.surfaceContainerHigh.a > 0 ? Theme.colors.surfaceContainerHigh : Theme.colors.surface
        }
        onClicked: {
            toEnd.to = Math.max(0, list.contentHeight - list.height) + list.originY
            toEnd.restart()
        }
    }
}
