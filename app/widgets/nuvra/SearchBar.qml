import QtQuick
import QtQuick.Controls.Material

// A pill-shaped search field with a search icon, filled with the card colour.
SimpleTextField {
    prefixIconPath: Icons.search
    fillColor: Material.dialogColor
    cornerRadius: height / 2
    suggestions: true
    topPadding: 0
    bottomPadding: 0
    implicitHeight: 40
}
