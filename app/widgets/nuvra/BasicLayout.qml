import QtQuick
import Nuvra.Theme

// A page's frame that can force a look: while the page is shown, the whole window (dialogs
// included) takes the light or the dark theme, whatever the learner chose. A page a StackView
// covers is hidden and gives the look back.
Item {
    id: layout

    // "light", "dark"; "system" or empty: the application's look.
    property string themeMode: ""
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    ThemeModeRequest {
        mode: layout.themeMode
        active: layout.visible
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
