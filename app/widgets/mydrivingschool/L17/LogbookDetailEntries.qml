import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// The drive cards by segment, each under a header pinned while its cards scroll: green with the
// trip and its kilometres for a closed segment, deep orange with "… km von 1000 km" for the one
// under way, neutral for the drives in no segment. Always scrollable; pulling it down or F5
// asks for a reload (`refresh`).
Item {
    id: entries

    property var cards: null
    property bool refreshing: false
    signal refresh()
    signal entryOpened(string entryId)

    ListView {
        id: list
        anchors.fill: parent

        model: entries.cards
        spacing: 4
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        topMargin: 8
        bottomMargin: 96
        ScrollBar.vertical: ScrollBar {}

        section.property: "section"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Rectangle {
            id: header
            required property string section
            readonly property var figures: entries.cards ? entries.cards.headers[section] ?? {} : ({})
            readonly property string kind: figures.kind ?? "open"
            objectName: "segmentHeader_" + section
            width: list.width
            height: 44
            radius: 12
            color: kind === "closed" ? L17Style.systemGreen : kind === "open" ? L17Style.deepOrange : Theme.colors.surfaceContainerHighest
            Behavior on color { ColorAnimation { duration: 200 } }

            readonly property color foreground: kind === "others" ? Theme.colors.onSurface : "white"

            Label {
                objectName: "segmentTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: total.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                color: header.foreground
                font.weight: Font.Medium
                text: header.kind === "closed" ? (header.figures.title ?? "")
                    : header.kind === "open" ? Intl.tr("{amount} km von 1000 km", { amount: header.figures.kilometers ?? "0" })
                    : qsTr("Weitere Fahrten")
            }
            Row {
                id: total
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                visible: header.kind !== "open"
                Label {
                    objectName: "segmentKilometers"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (header.figures.kilometers ?? "0") + " km"
                    font.weight: Font.Bold
                    color: header.foreground
                }
                PathIcon {
                    visible: header.kind === "closed"
                    anchors.verticalCenter: parent.verticalCenter
                    path: L17Style.checkCircle
                    size: 20
                    color: "white"
                }
            }
        }

        delegate: LogbookEntryListCard {
            required property var model
            objectName: "entryCard_" + model.entryId
            width: list.width
            entryId: model.entryId
            dateText: model.dateText
            waypointsText: model.waypointsText
            carName: model.carName
            companionName: model.companionName
            invalid: model.invalid
            invalidReason: model.invalidReason
            missingSignatures: model.missingSignatures
            kilometers: model.kilometers
            zeroKilometers: model.zeroKilometers
            roadCondition: model.roadCondition
            topRadius: model.topRadius
            bottomRadius: model.bottomRadius
            completed: model.completed
            onOpened: entries.entryOpened(model.entryId)
        }
    }

    PullToRefresh {
        flickable: list
        refreshing: entries.refreshing
        onRefresh: entries.refresh()
    }
}
