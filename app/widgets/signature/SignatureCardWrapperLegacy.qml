import QtQuick
import Nuvra.Signature
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Intl
import Nuvra.Theme

// One signer's signature on a lesson page: with pads on the local service a tap selects the
// signer for the pad, and the selected signer's card mirrors the pad; without pads a tap opens
// the drawing screen. Whether pads are there is asked when the card is first shown, and again
// after the pad went away: meanwhile the card takes the signature on screen.
Item {
    id: wrapper

    // { id, address } of the stored signature, or null.
    property var image: null
    // Handed back unchanged with every new signature.
    property var imageNotifier: null
    property string firstname
    property string surname
    property string signerId
    property bool selected: false

    signal select(string signerId)
    signal signature(var imageNotifier, var bytes)

    readonly property string heading: Intl.tr("Unterschrift von {firstname} {surname}",
                                              { firstname: firstname, surname: surname })
    readonly property bool padsConnected: probe.padsConnected

    objectName: "signatureWrapper_" + signerId
    implicitWidth: 240
    implicitHeight: shown.implicitHeight

    SignaturePadProbe { id: probe }
    Component.onCompleted: probe.search()

    Loader {
        id: shown
        width: parent.width
        // A signing on the pad stays shown until it ends, even when the pad goes away meanwhile.
        sourceComponent: wrapper.selected ? onPad : wrapper.padsConnected ? padChoice : drawOnScreen
    }

    Component {
        id: padChoice
        SignatureCardDisplayLegacy {
            objectName: "signatureCard_" + wrapper.signerId
            title: wrapper.heading
            image: wrapper.image
            TapHandler { onTapped: wrapper.select(wrapper.signerId) }
        }
    }

    Component {
        id: onPad
        Rectangle {
            objectName: "signaturePadFrame"
            implicitHeight: card.implicitHeight + 8
            color: "transparent"
            border.color: "red"
            border.width: 2
            radius: 10
            SignatureCard {
                id: card
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: Math.min(parent.width, (wrapper.Window.width || parent.width) * 0.6) - 8
                title: wrapper.firstname + " " + wrapper.surname
                SignaturePad {
                    anchors.fill: parent
                    customText: wrapper.heading
                    imageNotifier: wrapper.imageNotifier
                    onSignature: (notifier, bytes) => wrapper.signature(notifier, bytes)
                    onSelect: signerId => wrapper.select(signerId)
                }
            }
        }
    }

    Component {
        id: drawOnScreen
        OpenContainer {
            id: container
            objectName: "signatureCard_" + wrapper.signerId
            closedColor: Theme.inputFillColor
            openColor: "white"
            transitionDuration: 300
            closedBuilder: Component {
                SignatureCardDisplayLegacy {
                    property var openContainer
                    width: container.width
                    title: wrapper.heading
                    image: wrapper.image
                }
            }
            openBuilder: Component {
                SignatureScreenLegacy {
                    property var closeContainer
                    title: wrapper.heading
                    saveAction: bytes => wrapper.signature(wrapper.imageNotifier, bytes)
                    closeAction: () => closeContainer()
                }
            }
        }
    }
}
