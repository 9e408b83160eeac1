import QtQuick
import QtQuick.Controls
import Nuvra.Widgets

// Picks a day between `firstDay` and `lastDay` on the month calendar; `closed` comes whether a
// day was picked or not.
Dialog {
    id: dialog

    required property date initialDate
    signal picked(int year, int month, int day)
    signal closedWithoutPick()

    property bool wasPicked: false

    modal: true
    anchors.centerIn: Overlay.overlay
    title: qsTr("Datum")
    standardButtons: Dialog.Cancel
    onClosed: if (!wasPicked) closedWithoutPick()

    TargetDayCalendar {
        objectName: "logbookDateCalendar"
        width: 320
        firstDay: ({ year: 2000, month: 0, day: 1 })
        lastDay: ({ year: 2050, month: 0, day: 1 })
        shownDay: ({ year: dialog.initialDate.getFullYear(), month: dialog.initialDate.getMonth(), day: 1 })
        selectedDay: ({ year: dialog.initialDate.getFullYear(), month: dialog.initialDate.getMonth(),
                        day: dialog.initialDate.getDate() })
        onChosen: (year, month, day) => {
            dialog.wasPicked = true
            dialog.picked(year, month + 1, day)
            dialog.close()
        }
    }
}
