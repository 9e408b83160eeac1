import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// A filled button with an icon before its text.
Button {
    id: button

    property string iconPath

    highlighted: true
    contentItem: RowLayout {
        spacing: 8
        PathIcon { path: button.iconPath; size: 18; color: Theme.colors.onPrimary }
        Label { text: button.text; color: Theme.colors.onPrimary; font: button.font }
    }
}
