import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The birthday check's date picker in text-entry mode (German day format).
ModalDialog {
    id: dialog

    // A function from the typed text to a date, or an invalid one when it cannot be picked.
    property var pickable: null
    property bool invalid: false

    signal picked(date date)

    implicitWidth: 360
    onOpened: field.forceActiveFocus()

    function clear() {
        field.clear()
        invalid = false
    }

    function confirm() {
        const date = pickable ? pickable(field.text) : null
        if (!date || isNaN(date.getTime())) {
            invalid = true
            return
        }
        close()
        picked(date)
    }

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            text: qsTr("Geburtsdatum")
            font: Theme.text.labelLarge.font
        }
        TextField {
            id: field
            objectName: "birthdayField"
            Layout.fillWidth: true
            placeholderText: qsTr("TT.MM.JJJJ")
            inputMethodHints: Qt.ImhDate
            onAccepted: dialog.confirm()
        }
        Label {
            Layout.fillWidth: true
            text: dialog.invalid ? qsTr("Ungültiges Format.") : qsTr("Dein Geburtsdatum")
            color: dialog.invalid ? Theme.colors.error : Theme.colors.onSurfaceVariant
            font: Theme.text.bodySmall.font
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "birthdayCancel"
                flat: true
                text: qsTr("Abbrechen")
                Material.foreground: Theme.primaryForeground
                onClicked: dialog.close()
            }
            Button {
                objectName: "birthdayConfirm"
                flat: true
                text: qsTr("Geburtsdatum bestätigen")
                Material.foreground: Theme.primaryForeground
                onClicked: dialog.confirm()
            }
        }
    }
}
