import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// A learner's education: the open invoices before each path definition, the path's name and its
// steps, done ones ticked in green, reachable ones in the primary colour.
ColumnLayout {
    id: overview

    property var model: null
    readonly property color done: "#FF34C759"

    spacing: 2

    Repeater {
        model: overview.model
        delegate: Loader {
            id: row
            required property string kind
            required property string title
            required property string subtitle
            required property string icon
            required property bool done
            required property bool reachable
            Layout.fillWidth: true
            sourceComponent: kind === "invoices" ? invoicesHeading : kind === "path" ? pathHeading : itemRow

            Component {
                id: invoicesHeading
                Label { text: row.title; font: Theme.text.titleSmall.font; topPadding: 8 }
            }
            Component {
                id: pathHeading
                Label { text: row.title; font: Theme.text.titleMedium.font; topPadding: 12 }
            }
            Component {
                id: itemRow
                RowLayout {
                    spacing: 12
                    readonly property color tint: row.done ? overview.done
                                                           : row.reachable ? Theme.colors.primary : Theme.colors.onSurface
                    CheckBox {
                        visible: row.kind === "step" && row.done
                        checked: true
                        enabled: false
                    }
                    Label {
                        visible: row.kind === "step"
                        text: StepIcons.glyph(row.icon)
                        color: parent.tint
                        font.pixelSize: 18
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label { Layout.fillWidth: true; text: row.title; color: parent.parent.tint; wrapMode: Text.Wrap }
                        Label {
                            Layout.fillWidth: true
                            visible: row.subtitle !== ""
                            text: row.subtitle
                            color: parent.parent.tint
                            opacity: 0.8
                            font: Theme.text.bodySmall.font
                        }
                    }
                    Label { visible: row.kind === "invoice"; text: "›"; font.pixelSize: 20 }
                }
            }
        }
    }
}
