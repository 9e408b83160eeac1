import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Homepage

// Stands in for a destination's page (or a page opened inside one) whose screen is not built
// yet: the destination's label in the app bar, the page's name and arguments below.
Page {
    id: page

    property string pageName
    property var arguments: ({})
    readonly property var destination: Destinations.maybeOf(page)

    header: SimpleAppBar {
        objectName: "placeholderAppBar"
        title: !page.destination ? "" : page.destination.labelTranslated ? Intl.tr(page.destination.label)
                                                                           : page.destination.label
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Label {
            objectName: "placeholderPageName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.pageName
            font: Theme.text.headlineSmall.font
        }
        Label {
            objectName: "placeholderArguments"
            anchors.horizontalCenter: parent.horizontalCenter
            text: JSON.stringify(page.arguments)
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
    }
}
