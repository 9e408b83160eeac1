import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Auth
import Nuvra.Theme
import Nuvra.Widgets

// The ticket code field: letters, digits and "-" only, shown formatted with the caret at the end;
// beside it the camera button that opens the scanner.
RowLayout {
    id: input

    // The code given from outside; the field takes it over when it differs.
    property string value
    readonly property alias field: field

    signal edited(string text)
    signal scanned()
    signal submitted()

    // The scanner's answer: replaces the text, which is then formatted and reported.
    function takeScanned(code: string) {
        field.text = code
        input.scanned()
    }

    spacing: 8

    onValueChanged: field.takeOver(input.value)
    Component.onCompleted: field.takeOver(input.value)

    PulsatingWidget {
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48

        AnimatedHeroContainer {
            id: scannerHero
            width: 48
            height: 48
            tappable: false
            closedRadius: 24
            closedColor: Theme.colors.primaryContainer
            page: Component {
                QRCodeScanner {
                    scannerType: 0
                    resultCallback: code => input.takeScanned(code)
                }
            }
            closedChild: RoundButton {
                objectName: "ticket_sign_in_camera"
                implicitWidth: 48
                implicitHeight: 48
                flat: true
                onClicked: scannerHero.open()
                contentItem: PathIcon {
                    path: "M4 7h3.2l1.8-2.5h6l1.8 2.5H20v12H4zm8 2.2a3.8 3.8 0 1 0 0 7.6 3.8 3.8 0 0 0 0-7.6z"
                    size: 24
                    color: Theme.colors.onPrimaryContainer
                }
            }
        }
    }

    TextField {
        id: field
        objectName: "ticket_sign_in_input"
        Layout.fillWidth: true

        // The text the last edit left; a new edit is judged against it.
        property string accepted
        property bool applying: false

        function takeOver(code: string) {
            if (code === text)
                return
            applying = true
            accepted = code
            text = code
            cursorPosition = text.length
            applying = false
        }

        placeholderText: "XXXX-XXXX-XXXX-XXXX"
        font.family: "Roboto Mono"
        font.pixelSize: Theme.text.titleMedium.font.pixelSize
        inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
        selectByMouse: true
        onAccepted: input.submitted()
        onTextChanged: {
            if (applying)
                return
            const next = LicenseCode.acceptEdit(accepted, text)
            applying = true
            accepted = next
            if (next !== text) {
                text = next
                cursorPosition = text.length
            }
            applying = false
            input.edited(text)
        }
    }
}
