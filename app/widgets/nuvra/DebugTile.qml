import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// "Details (summary)": a small button that shows or hides the failure's technical text.
ColumnLayout {
    id: tile

    property string summary
    property string details
    property bool expanded: false

    spacing: 0
    width: parent ? parent.width : implicitWidth

    Button {
        id: toggle
        objectName: "debugTileButton"
        Layout.alignment: Qt.AlignHCenter
        flat: true
        font.pixelSize: 10
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Row {
            spacing: 4
            PathIcon { anchors.verticalCenter: parent.verticalCenter; path: Icons.errorOutline; size: 10; color: toggle.Material.foreground }
            Label {
                objectName: "debugTileLabel"
                text: qsTr("Details") + " (" + tile.summary + ")"
                font.pixelSize: 10
            }
        }
        onClicked: tile.expanded = !tile.expanded
    }

    Item {
        id: revealer
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        clip: true
        implicitHeight: tile.expanded ? detailsText.implicitHeight : 0
        opacity: tile.expanded ? 1 : 0
        Behavior on implicitHeight { NumberAnimation { duration: 300; easing.type: tile.expanded ? Easing.OutCubic : Easing.InCubic } }
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: tile.expanded ? Easing.OutCubic : Easing.InCubic } }

        TextEdit {
            id: detailsText
            objectName: "debugTileDetails"
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: Text.WrapAnywhere
            text: tile.details
            font.pixelSize: 9
            color: toggle.Material.foreground
            visible: tile.expanded || revealer.implicitHeight > 0
        }
    }
}
