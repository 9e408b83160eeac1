import QtQuick
import QtQuick.Controls

// Setting cards over the whole window: a dimmed layer that a tap removes, the cards at the top
// right, each fading in and sliding down into place a little later than the one before.
Popup {
    id: menu

    // [{ kind, option }]
    property var cards: []
    property real top: 64

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: false
    // Escape reaches a popup only when it holds the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: destroy()

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.InOutCubic } }
    background: Rectangle { color: Qt.rgba(0, 0, 0, 100 / 255) }

    contentItem: Item {
        TapHandler { onTapped: menu.close() }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: menu.top
            spacing: 8
            Repeater {
                model: menu.cards
                delegate: QuestionSettingCards {
                    id: card
                    required property var modelData
                    required property int index
                    anchors.right: parent.right
                    kind: modelData.kind
                    option: modelData.option ?? 0
                    opacity: 0
                    transform: Translate { id: slide }
                    Component.onCompleted: {
                        appear.start()
                        slideIn.start()
                    }
                    NumberAnimation on opacity {
                        id: appear
                        running: false
                        to: 1
                        duration: 200 * (card.index + 1)
                        easing.type: Easing.InOutCubic
                    }
                    // From half its own height above, springing into place.
                    NumberAnimation {
                        id: slideIn
                        target: slide
                        property: "y"
                        from: -card.height / 2
                        to: 0
                        duration: 800 + 200 * card.index
                        easing.type: Easing.OutElastic
                        easing.amplitude: 1
                        easing.period: 0.4
                    }
                }
            }
        }
    }
}
