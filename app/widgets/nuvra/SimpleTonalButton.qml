import QtQuick

// A tonal button of a vertical group; type is its place: upper, middle, lower or single.
TonalButton {
    enum Type { Upper, Middle, Lower, Single }

    property var pressAction: null
    property int type: SimpleTonalButton.Type.Single

    enabled: pressAction !== null
    topRadius: type === SimpleTonalButton.Type.Upper || type === SimpleTonalButton.Type.Single ? 12 : 4
    bottomRadius: type === SimpleTonalButton.Type.Lower || type === SimpleTonalButton.Type.Single ? 12 : 4
    onClicked: if (pressAction) pressAction()
}
