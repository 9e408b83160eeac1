import QtQuick
import Nuvra.Widgets

// One exam model of the module grid: its icon and description, framed while chosen.
SelectableIconCard {
    id: card

    property var tapAction: null

    radius: 8
    changeAction: () => { if (card.tapAction) card.tapAction() }
}
