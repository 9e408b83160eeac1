import QtQuick
import QtQuick.Controls.Material
import Nuvra.Theme

// A pill-shaped search field with a search icon, filled with the card colour.
SimpleTextField {
    prefixIconPath: Icons.search
    fillColor: Theme.cardColor
    cornerRadius: height / 2
    suggestions: true
    topPadding: 0
    bottomPadding: 0
    implicitHeight: 40
}
