import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Chips
import Nuvra.Theme
import Nuvra.TrackScreens

// The route: every place a chip, the next one typed, up to four suggestions below (at most 200
// high, as wide as the field). The arrow keys move the highlight; Enter takes the highlighted
// suggestion, or the typed place when there is none. A list the caller sets (after a recording)
// is shown after the frame is drawn.
FieldFrame {
    id: field

    property var waypoints: []
    property bool enabled: true
    property string hintText
    readonly property alias input: chips
    readonly property alias suggestions: route.options
    signal edited(var waypoints)

    // The field may be gone by then (its page removed by a sign-out).
    onWaypointsChanged: Qt.callLater(() => { if (field) route.setCallerWaypoints(field.waypoints) })
    Component.onCompleted: route.setCallerWaypoints(field.waypoints)

    WaypointsFieldController {
        id: route
        onEdited: waypoints => field.edited(waypoints)
    }

    ChipsInput {
        id: chips
        objectName: "waypointsInput"
        width: parent.width
        enabled: field.enabled
        values: route.waypoints
        placeholderText: field.hintText
        keysFirst: [optionKeys]
        chipBuilder: Component {
            Rectangle {
                property var value
                property var deleteAction
                implicitWidth: chipRow.implicitWidth + 16
                implicitHeight: 28
                radius: 8
                color: Theme.colors.secondaryContainer
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.value ?? ""
                        color: Theme.colors.onSecondaryContainer
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.enabled
                        text: "×"
                        color: Theme.colors.onSecondaryContainer
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -4
                            onClicked: parent.parent.parent.deleteAction()
                        }
                    }
                }
            }
        }
        onChipsChanged: values => route.chipsChanged(values)
        onTextEdited: text => route.setQuery(text)
        onSubmitted: (text, index) => route.submit(text, index)
    }

    // While suggestions are shown, Up and Down move their highlight instead of the cursor, and
    // Escape closes them rather than the page.
    Item {
        id: optionKeys
        Keys.onUpPressed: event => event.accepted = route.moveHighlight(-1)
        Keys.onDownPressed: event => event.accepted = route.moveHighlight(1)
        Keys.onEscapePressed: event => {
            event.accepted = route.options.length > 0
            if (event.accepted)
                route.setQuery("")
        }
    }

    Popup {
        id: options
        objectName: "waypointOptions"
        y: chips.height
        width: Math.min(chips.width > 0 ? chips.width : 300, chips.width)
        height: Math.min(200, list.contentHeight + 2)
        padding: 1
        visible: route.options.length > 0 && chips.activeFocus
        closePolicy: Popup.NoAutoClose
        focus: false

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: route.options
            currentIndex: route.highlighted
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Center)
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                objectName: "waypointOption_" + index
                width: list.width
                text: modelData
                highlighted: index === route.highlighted
                // The next place is typed on at once.
                focusPolicy: Qt.NoFocus
                onClicked: {
                    // Choosing replaces the options and with them this delegate, whose names
                    // are gone once it returns.
                    const field = chips
                    route.chooseOption(modelData, field.insertionIndex())
                    field.textArea.forceActiveFocus()
                }
            }
        }
    }
}
