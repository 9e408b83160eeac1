import QtQuick
import QtQuick.Controls

// A wrapping text that shrinks to fit `maximumLineCount` lines, from `pixelSize` down to
// `minimumPixelSize`, before it is cut with an ellipsis.
Label {
    id: label

    property real pixelSize: 16
    property real minimumPixelSize: 12

    // The largest size from the given one down at which the text keeps to its lines.
    function fittingSize(shown: string, available: real, largest: real, lines: int): real {
        if (lines <= 0 || available <= 0 || shown.length === 0)
            return largest
        for (let size = largest; size > minimumPixelSize; size -= 1) {
            probe.font.pixelSize = size
            if (probe.lineCount <= lines)
                return size
        }
        return minimumPixelSize
    }

    // Set, not bound: a binding that tries the sizes on the probe would depend on itself.
    property bool refitting: false
    function refit() {
        if (refitting)
            return
        refitting = true
        font.pixelSize = fittingSize(text, width, pixelSize, maximumLineCount)
        refitting = false
    }

    wrapMode: Text.Wrap
    elide: Text.ElideRight
    onTextChanged: refit()
    onWidthChanged: refit()
    onFontChanged: refit()
    onPixelSizeChanged: refit()
    onMinimumPixelSizeChanged: refit()
    onMaximumLineCountChanged: refit()
    Component.onCompleted: refit()

    // Lays the text out at a candidate size.
    Text {
        id: probe
        visible: false
        width: label.width
        wrapMode: label.wrapMode
        text: label.text
        font.family: label.font.family
        font.weight: label.font.weight
    }
}
