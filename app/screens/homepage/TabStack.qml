import QtQuick
import Nuvra.Homepage

// The nested navigator's first page: one slot per destination. A visited destination's page is
// built in its slot and kept, hidden unless it is the selected one; the others stay empty.
Item {
    id: stack

    required property HomePageController controller
    property var pages: ({})
    property Component placeholderPage: null

    Repeater {
        model: stack.controller.destinations
        delegate: DestinationProvider {
            id: slot

            required property int index
            required property string key
            required property string label
            required property bool labelTranslated
            required property string page
            required property var arguments
            readonly property bool visited: stack.controller.visitedTabs.indexOf(key) >= 0
            property Item pageItem: null

            objectName: "tabSlot_" + key
            width: stack.width
            height: stack.height
            visible: index === stack.controller.selectedIndex
            enabled: visible
            destination: ({ key: key, label: label, labelTranslated: labelTranslated })

            function build() {
                if (!slot.visited || slot.pageItem)
                    return
                const registered = stack.pages[slot.page]
                const component = registered ?? stack.placeholderPage
                slot.pageItem = component.createObject(slot, registered ? slot.arguments
                                                                   : { pageName: slot.page, arguments: slot.arguments })
                if (slot.pageItem) {
                    slot.pageItem.width = Qt.binding(() => slot.width)
                    slot.pageItem.height = Qt.binding(() => slot.height)
                }
            }

            onVisitedChanged: build()
            Component.onCompleted: build()
        }
    }
}
