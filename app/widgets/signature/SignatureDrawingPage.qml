import QtQuick
import Nuvra.Signature
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The full-page drawing of a signature, shared by both signature screens: undo, redo and clear
// at the lower right, the wide save button, and a question before leaving a drawing unsaved.
Page {
    id: page

    // Called with the drawing's PNG bytes, not awaited.
    property var saveAction: null
    // Closes the page; called at most once.
    property var closeAction: null
    property color penColor: "black"
    property real penWidth: 2
    property string undoTooltip
    property color buttonColor: Material.primary
    property string saveLabel
    property string saveIcon
    property string leaveTitle
    property string leaveMessage

    property bool saving: false
    property bool closed: false
    readonly property alias canvas: canvas
    // The navigator of the page's stack, as its app bar found it.
    readonly property var navigator: appBar.navigator

    function close() {
        if (closed)
            return
        closed = true
        if (closeAction)
            closeAction()
    }

    function save() {
        if (saving || closed)
            return
        saving = true
        let bytes
        try {
            bytes = canvas.toPng()
        } finally {
            saving = false
        }
        if (saveAction)
            Qt.callLater(saveAction, bytes)
        close()
    }

    function leave() {
        if (closed)
            return
        if (!canvas.canUndo)
            return close()
        Dialogs.showNativeDialog([{ text: qsTr("Speichern"), action: () => page.save() },
                                  { text: qsTr("Verwerfen"), action: () => page.close() }],
                                 leaveTitle, { icon: SignatureIcons.edit, message: leaveMessage })
    }

    background: Rectangle { color: "white" }

    header: SimpleAppBar {
        id: appBar
        title: page.title
        backAction: () => page.leave()
    }

    SignatureCanvas {
        id: canvas
        objectName: "signatureCanvas"
        anchors.fill: parent
        penColor: page.penColor
        penWidth: page.penWidth
    }

    component HistoryButton: RoundButton {
        id: historyButton
        property string iconPath
        property string tip
        width: 40
        height: 40
        padding: 8
        Material.background: enabled ? page.buttonColor : "#BDBDBD"
        ToolTip.visible: hovered
        ToolTip.text: tip
        ToolTip.delay: 600
        contentItem: PathIcon { path: historyButton.iconPath; size: 20; color: "white" }
    }

    ColumnLayout {
        anchors.right: parent.right
        anchors.bottom: saveButton.top
        anchors.margins: 16
        spacing: 8
        HistoryButton {
            objectName: "signatureUndo"
            iconPath: SignatureIcons.undo
            tip: page.undoTooltip
            enabled: canvas.canUndo
            onClicked: canvas.undo()
        }
        HistoryButton {
            objectName: "signatureRedo"
            iconPath: SignatureIcons.redo
            tip: qsTr("Wiederholen")
            enabled: canvas.canRedo
            onClicked: canvas.redo()
        }
        HistoryButton {
            objectName: "signatureClear"
            iconPath: SignatureIcons.clear
            tip: qsTr("Löschen")
            onClicked: canvas.clear()
        }
    }

    Button {
        id: saveButton
        objectName: "signatureSave"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: Math.min(parent.width - 32, 240)
        height: 48
        enabled: canvas.canUndo
        highlighted: true
        Material.background: enabled ? page.buttonColor : "#BDBDBD"
        Material.foreground: "white"
        icon.source: ""
        contentItem: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            PathIcon { path: page.saveIcon; size: 20; color: "white" }
            Label { text: page.saveLabel; color: "white"; font.bold: true }
            Item { Layout.fillWidth: true }
        }
        onClicked: page.save()
    }
}
