import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// One drive in the segment list: the road-condition badge, date, route, car and companion,
// the reason of an invalid drive, the missing signatures and the kilometres. Red-tinted when
// invalid, faded when its segment is closed; a tap opens the drive (`opened`).
Item {
    id: card

    property string entryId
    property string dateText
    property string waypointsText
    property string carName
    property string companionName
    property bool invalid: false
    property string invalidReason
    // The line on missing signatures, or empty.
    property string missingSignatures
    property string kilometers
    property bool zeroKilometers: false
    property string roadCondition
    property int topRadius: 12
    property int bottomRadius: 12
    property bool completed: false
    signal opened()

    implicitHeight: content.implicitHeight + 24
    opacity: completed ? 0.8 : 1

    CornerRectangle {
        anchors.fill: parent
        color: card.invalid ? Qt.rgba(L17Style.systemRed.r, L17Style.systemRed.g, L17Style.systemRed.b, 0.2) : Theme.cardColor
        topRadius: card.topRadius
        bottomRadius: card.bottomRadius
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        RoadConditionIcon {
            Layout.alignment: Qt.AlignTop
            roadCondition: card.roadCondition
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "entryDate"
                Layout.fillWidth: true
                text: card.dateText
                font.weight: Font.Medium
                color: Theme.colors.onSurface
            }
            Label {
                objectName: "entryWaypoints"
                Layout.fillWidth: true
                text: card.waypointsText
                elide: Text.ElideRight
                color: Theme.colors.onSurface
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                visible: card.carName.length > 0 || card.companionName.length > 0
                SimpleBadge {
                    visible: card.carName.length > 0
                    filled: true
                    iconPath: L17Style.car
                    text: card.carName
                }
                SimpleBadge {
                    visible: card.companionName.length > 0
                    filled: true
                    iconPath: L17Style.person
                    text: card.companionName
                }
            }
            WarningRow {
                visible: card.invalid && card.invalidReason.length > 0
                text: card.invalidReason
            }
            WarningRow {
                objectName: "entryMissingSignatures"
                visible: card.missingSignatures.length > 0
                text: card.missingSignatures
            }
        }

        Label {
            objectName: "entryKilometers"
            Layout.alignment: Qt.AlignTop
            text: card.kilometers + " km"
            font.weight: Font.Medium
            color: card.zeroKilometers ? L17Style.systemRed : Theme.colors.onSurface
        }
    }

    SimpleInkWell {
        anchors.fill: parent
        radius: Math.min(card.topRadius, card.bottomRadius)
        interactive: true
        onTapped: card.opened()
    }

    component WarningRow: Row {
        property alias text: warning.text
        Layout.alignment: Qt.AlignHCenter
        spacing: 4
        PathIcon {
            anchors.verticalCenter: parent.verticalCenter
            path: L17Style.error
            size: 14
            color: L17Style.systemRed
        }
        Label {
            id: warning
            font.pixelSize: 12
            font.weight: Font.Medium
            color: L17Style.systemRed
        }
    }
}
