import QtQuick
import Nuvra.Api
import Nuvra.Widgets
import Nuvra.Settings

// The page "Design".
SettingsPage {
    id: page
    objectName: "themeSettingsTab"
    title: qsTr("Design")

    Loader {
        width: parent.width
        height: item ? item.implicitHeight : 0
        sourceComponent: ApiProvider.hasLearner ? content : error
    }

    Component { id: content; ThemeSettingsContent {} }
    Component { id: error; ErrorScreen { implicitHeight: 400; message: qsTr("student is null") } }
}
