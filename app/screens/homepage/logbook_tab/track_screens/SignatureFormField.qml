import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme

// One signature of a drive: the signature card (a tap opens the drawing page while editable)
// with the stored picture or the one drawn since the editor opened; the error text below.
ColumnLayout {
    id: field

    property bool editable: true
    property string signatureUrl
    property var signatureBytes: null
    property string title
    property var errorText: undefined
    signal changed(var bytes)

    spacing: 4

    SignatureCardStandIn {
        objectName: field.objectName + "Card"
        Layout.fillWidth: true
        title: field.title
        imageUrl: field.signatureUrl.length > 0 ? field.signatureUrl : null
        imageBytes: field.signatureBytes
        editable: field.editable
        errorColor: field.errorText !== undefined ? Theme.colors.error : null
        onChanged: bytes => field.changed(bytes)
    }
    Label {
        visible: field.errorText !== undefined && String(field.errorText).length > 0
        text: field.errorText !== undefined ? String(field.errorText) : ""
        font: Theme.text.bodySmall.font
        color: Theme.colors.error
    }
}
