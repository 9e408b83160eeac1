import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// Done and open rows as one block of cards, as tall as its rows. A row with a page grows into
// it; another runs its tap action, or says that only the school can tick it off.
Column {
    id: list

    // done, title, subtitle and whatever the components below read
    property var model
    // The registered page a row opens, with the properties `pageProperties(entry)` gives for the
    // row's model data when it opens; none: rows open nothing. Registered, since a reload that
    // changes the rows rebuilds them while a row's page is open.
    property string pageName
    property var pageProperties: entry => ({})
    // Shown below a row (given `entry`).
    property Component extraComponent: null
    // Runs for a row without page, given its index and model data; none, or false returned: the hint.
    property var tapAction: null

    spacing: 1

    Repeater {
        model: list.model
        delegate: Item {
            id: entry
            required property int index
            required property var model
            readonly property bool first: index === 0
            readonly property bool last: index === list.model.count - 1
            objectName: "educationEntry" + index
            width: list.width
            height: card.height
            opacity: model.done ? 0.3 : 1

            Component {
                id: face
                Rectangle {
                    width: entry.width
                    implicitHeight: content.implicitHeight
                    color: Theme.cardColor
                    // The block's outer corners are round; a filler squares off the inner end.
                    radius: entry.first || entry.last ? 8 : 0
                    Rectangle {
                        visible: (entry.first || entry.last) && !(entry.first && entry.last)
                        width: parent.width
                        height: Math.min(parent.height / 2, 8)
                        y: entry.first ? parent.height - height : 0
                        color: parent.color
                    }
                    ColumnLayout {
                        id: content
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 12
                            spacing: 12
                            // The row, not the content below it.
                            TapHandler {
                                enabled: list.pageName === ""
                                onTapped: {
                                    if (list.tapAction && list.tapAction(entry.index, entry.model))
                                        return
                                    SnackBars.showNuvraSnackbar(qsTr("Dies kann nur deine Fahrschule abhaken"))
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    objectName: "educationEntryTitle"
                                    Layout.fillWidth: true
                                    text: entry.model.title
                                    font: Theme.text.bodyMedium.font
                                    color: Theme.colors.onSurface
                                    wrapMode: Text.Wrap
                                }
                                Label {
                                    objectName: "educationEntrySubtitle"
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: entry.model.subtitle
                                    font: Theme.text.bodySmall.font
                                    color: Theme.colors.onSurfaceVariant
                                    wrapMode: Text.Wrap
                                }
                            }
                            PathIcon {
                                objectName: "educationEntryTrailing"
                                size: 24
                                path: entry.model.done ? DrivingSchoolIcons.checkCircle
                                                       : list.pageName !== "" ? DrivingSchoolIcons.forward : DrivingSchoolIcons.emptyCircle
                                color: entry.model.done ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                                opacity: entry.model.done ? 1 : 0.7
                            }
                        }
                        Loader {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Layout.bottomMargin: item ? 12 : 0
                            active: list.extraComponent !== null
                            sourceComponent: list.extraComponent
                            property var entryData: entry.model
                        }
                    }
                }
            }

            Loader {
                id: card
                width: parent.width
                sourceComponent: list.pageName !== "" ? hero : face
            }

            Component {
                id: hero
                AnimatedHeroContainer {
                    width: entry.width
                    closedColor: "transparent"
                    closedRadius: 0
                    pageName: list.pageName
                    pageProperties: () => list.pageProperties(entry.model)
                    closedChild: face
                }
            }
        }
    }
}
