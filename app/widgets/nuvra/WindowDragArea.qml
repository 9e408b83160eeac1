import QtQuick
import Nuvra.WidgetSupport

// Pressing and dragging here moves the window (through the window-frame kit).
MouseArea {
    acceptedButtons: Qt.LeftButton
    onPressed: WindowFrame.startDrag()
    onDoubleClicked: WindowFrame.isMaximized() ? WindowFrame.restore() : WindowFrame.maximize()
}
