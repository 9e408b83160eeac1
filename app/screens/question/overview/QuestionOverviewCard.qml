import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Question
import Nuvra.Questions
import Nuvra.QuestionOverview

// One question of the overview: a header with its picture, text and label that opens and closes
// the answers below it. `expanded` from outside opens or closes it only when it differs from the
// last value applied, so a card the user opened stays open when the same value arrives.
Item {
    id: card

    property int questionId
    property string text
    property string secondaryText
    property string label
    property string imageUrl
    property string imageAlternatingUrl
    property int imageWidth
    property int imageHeight
    property string hint
    property bool expanded
    // Transparent: the card's own colour.
    property color tintColor: "transparent"
    property real cardOpacity: 1
    property real topRadius: 4
    property real bottomRadius: 4
    property string heroTag
    property var boxes: []
    property real contentWidth: 768

    // The user opened (true) or closed (false) the card.
    signal expansionToggled(bool open)

    property bool open: expanded
    property bool lastApplied: expanded

    onExpandedChanged: {
        if (expanded && !lastApplied)
            open = true
        else if (!expanded && lastApplied)
            open = false
        lastApplied = expanded
    }

    implicitHeight: background.height
    opacity: cardOpacity

    CornerRectangle {
        id: background
        width: card.width
        height: header.height + body.height
        color: card.tintColor.a > 0 ? card.tintColor : Theme.cardColor
        topRadius: card.topRadius
        bottomRadius: card.bottomRadius
        clip: true

        Item {
            id: header
            objectName: "overviewCardHeader"
            width: parent.width
            height: Math.max(headerRow.implicitHeight, picture.visible ? picture.height : 0) + 16

            TapHandler {
                onTapped: {
                    card.open = !card.open
                    card.expansionToggled(card.open)
                }
            }

            Row {
                id: headerRow
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 12

                Rectangle {
                    id: picture
                    objectName: "overviewCardPicture"
                    visible: card.imageUrl.length > 0
                    width: card.open ? 180 : 90
                    height: width * 630 / 945
                    radius: card.open ? 8 : 4
                    color: "transparent"
                    clip: true
                    Behavior on width { NumberAnimation { duration: 256; easing.type: Easing.InOutQuad } }
                    SimpleNetworkImage {
                        anchors.fill: parent
                        address: card.imageUrl
                        alternatingAddress: card.imageAlternatingUrl
                        fillMode: Image.PreserveAspectCrop
                    }
                    TapHandler {
                        onTapped: AppNavigator.push("DesktopFullscreenImageView",
                                                    { address: card.imageUrl, alternatingAddress: card.imageAlternatingUrl,
                                                      pictureWidth: card.imageWidth, pictureHeight: card.imageHeight,
                                                      title: card.text },
                                                    "fade")
                    }
                }

                Column {
                    width: headerRow.width - (picture.visible ? picture.width + headerRow.spacing : 0)
                           - (hintButton.visible ? hintButton.width + headerRow.spacing : 0)
                    spacing: 2
                    Label {
                        objectName: "overviewCardText"
                        width: parent.width
                        text: card.text
                        wrapMode: Text.Wrap
                        maximumLineCount: card.open ? 20 : 3
                        elide: Text.ElideRight
                        font: Theme.text.bodyLarge.font
                        color: Theme.colors.onSurface
                    }
                    Label {
                        width: parent.width
                        visible: card.secondaryText.length > 0
                        text: card.secondaryText
                        wrapMode: Text.Wrap
                        opacity: 0.8
                        font: Theme.text.bodyMedium.font
                        color: Theme.colors.onSurface
                    }
                    Label {
                        objectName: "overviewCardLabel"
                        text: card.label
                        font: Theme.text.bodySmall.font
                        color: Theme.colors.outline
                    }
                }

                HintIconButton {
                    id: hintButton
                    objectName: "overviewCardHint"
                    visible: card.open && card.hint.length > 0
                    hint: card.hint
                }
            }
        }

        Column {
            id: body
            objectName: "overviewCardAnswers"
            anchors.top: header.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 16, card.contentWidth)
            height: card.open ? implicitHeight : 0
            bottomPadding: card.open ? 8 : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 256; easing.type: Easing.InOutQuad } }

            Repeater {
                model: card.boxes
                delegate: QuestionAnswerBox {
                    required property var modelData
                    width: body.width
                    text: modelData.text
                    secondaryText: modelData.secondaryText
                    correct: modelData.correct
                    revealed: modelData.revealed
                    selected: modelData.selected
                    enabled: false
                    minHeight: 36
                    topMargin: 5
                }
            }
        }
    }
}
