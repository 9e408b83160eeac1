import QtQuick
import Nuvra.Signature
import Nuvra.Animations
import Nuvra.Intl
import Nuvra.Theme

// The logbook's signature field: shows the signature given as bytes or as an address; when
// editable, a tap opens the drawing screen, and the saved drawing, cut to its ink, is handed
// over by `changed` (nothing when nothing was drawn).
Item {
    id: card

    property string title
    property var imageUrl: null
    property var imageBytes: null
    property bool editable: false
    property var errorColor: null

    signal changed(var bytes)

    implicitWidth: 240
    implicitHeight: editable ? container.implicitHeight : readOnly.implicitHeight

    SignatureCrop {
        id: crop
        onCropped: bytes => card.changed(bytes)
    }

    SignatureCardDisplay {
        id: readOnly
        visible: !card.editable
        width: parent.width
        title: Intl.tr(card.title, {})
        imageUrl: card.imageUrl
        imageBytes: card.imageBytes
        editable: false
    }

    OpenContainer {
        id: container
        objectName: "dynamicSignatureContainer"
        visible: card.editable
        width: parent.width
        closedColor: Theme.inputFillColor
        openColor: "white"
        transitionDuration: 300
        closedBuilder: Component {
            SignatureCardDisplay {
                property var openContainer
                width: container.width
                title: Intl.tr(card.title, {})
                imageUrl: card.imageUrl
                imageBytes: card.imageBytes
                editable: true
                errorColor: card.errorColor
            }
        }
        openBuilder: Component {
            SignatureScreen {
                title: card.title
                saveAction: bytes => crop.crop(bytes)
            }
        }
    }
}
