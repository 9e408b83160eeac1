import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Signature

// The signature views: the cards, the pad's mirror during a signing, and the two drawing
// screens (the harness draws on them by mouse).
ApplicationWindow {
    id: window

    // The sample signature, stored on the sample back-end and as bytes.
    required property string signatureUrl
    required property var signatureBytes

    width: 1280
    height: 800
    visible: true
    title: "Signatures gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Component.onCompleted: DialogHost.root = window.contentItem

    property Item page: null

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // "signature_cards", "signature_pad", "signature_screen", "signature_screen_legacy",
    // "signature_screen_leave".
    function show(state) {
        hide()
        if (state === "signature_cards") {
            page = cardsComponent.createObject(window.contentItem)
        } else if (state === "signature_pad") {
            page = padComponent.createObject(window.contentItem)
            // The card asks for pads once; the mirror then shows the stand-in's stroke.
            waiter.restart()
        } else if (state === "signature_screen_legacy") {
            page = legacyScreenComponent.createObject(window.contentItem)
        } else {
            page = screenComponent.createObject(window.contentItem)
        }
    }

    // After the harness drew on the screen.
    function drawn(state) {
        if (state === "signature_screen_leave")
            page.leave()
    }

    function hide() {
        waiter.stop()
        if (DialogHost.top)
            DialogHost.top.close()
        if (page)
            page.destroy()
        page = null
    }

    // Keeps the view unsettled until the pad's mirror has points.
    Timer {
        id: waiter
        interval: 50
        onTriggered: {
            const mirror = window.find(window.page, "signaturePadMirror")
            if (!mirror || mirror.points.length === 0)
                restart()
        }
    }

    Component {
        id: cardsComponent
        Flickable {
            anchors.fill: parent
            contentHeight: cards.implicitHeight + 32
            clip: true
            Flow {
                id: cards
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16
                SignatureCardDisplay {
                    width: 220
                    title: "Unterschrift Fahrlehrer"
                    imageBytes: window.signatureBytes
                }
                SignatureCardDisplay {
                    width: 220
                    title: "Unterschrift Begleiter"
                    imageUrl: window.signatureUrl
                    editable: true
                }
                // A signature still missing.
                SignatureCardDisplay {
                    width: 220
                    title: "Unterschrift Begleiter"
                    editable: true
                    errorColor: Theme.colors.error
                }
                SignatureCardDisplayLegacy {
                    width: 220
                    title: "Unterschrift von Jonas Beispiel"
                    image: ({ id: "img-sample", address: window.signatureUrl })
                }
                DynamicSignatureCard {
                    width: 220
                    title: "Unterschrift Fahrlehrer"
                    imageBytes: window.signatureBytes
                    editable: true
                }
                SignatureCardWrapperLegacy {
                    width: 220
                    firstname: "Klara"
                    surname: "Gruber"
                    signerId: "s-sample-011"
                }
            }
        }
    }

    Component {
        id: padComponent
        Item {
            anchors.fill: parent
            SignatureCardWrapperLegacy {
                x: 16
                y: 16
                width: Math.min(parent.width - 32, 768)
                firstname: "Katharina"
                surname: "Beispielhofer"
                signerId: "e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852"
                selected: true
            }
        }
    }

    Component {
        id: screenComponent
        SignatureScreen { anchors.fill: parent; title: "Unterschrift Begleiter" }
    }

    Component {
        id: legacyScreenComponent
        SignatureScreenLegacy { anchors.fill: parent; title: "Unterschrift von Jonas Beispiel" }
    }
}
