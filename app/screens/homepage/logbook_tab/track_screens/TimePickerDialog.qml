import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Picks an hour and a minute; `closedWithoutPick` when cancelled.
Dialog {
    id: dialog

    property int hour: 0
    property int minute: 0
    signal picked(int hour, int minute)
    signal closedWithoutPick()

    modal: true
    anchors.centerIn: Overlay.overlay
    title: qsTr("Start")
    standardButtons: Dialog.Ok | Dialog.Cancel
    onAccepted: picked(hours.currentIndex, minutes.currentIndex)
    onRejected: closedWithoutPick()

    RowLayout {
        Tumbler {
            id: hours
            objectName: "logbookHourTumbler"
            model: 24
            currentIndex: dialog.hour
            delegate: Label {
                required property int modelData
                text: String(modelData).padStart(2, "0")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Label { text: ":" }
        Tumbler {
            id: minutes
            objectName: "logbookMinuteTumbler"
            model: 60
            currentIndex: dialog.minute
            delegate: Label {
                required property int modelData
                text: String(modelData).padStart(2, "0")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
