import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// Exam mode on a station the host could not lock down (keyboard and pointer not kept for the
// window, as under Wayland or while another program holds them): no exam starts here.
Page {
    id: screen
    objectName: "examLockDownRefusedScreen"

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            spacing: 24

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Prüfungsmodus nicht möglich")
                font: Theme.text.headlineSmall.font
            }
            Label {
                objectName: "examLockDownRefusedText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Dieser Computer lässt sich nicht für Prüfungen sperren: Tastatur und Maus können nicht der App allein vorbehalten werden (etwa unter Wayland, oder weil ein anderes Programm sie hält). Bitte melde dich mit einer X11-Sitzung an oder wende dich an deine Fahrschule.")
                color: Theme.colors.onSurfaceVariant
            }
            SimpleButton {
                objectName: "examLockDownRefusedQuit"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("App schließen")
                pressAction: () => Qt.quit()
            }
        }
    }
}
