import QtQuick
import Nuvra.WidgetSupport
import QtQuick.Layouts

// Minimise, maximise or restore, and close, in the Windows 11 look on Windows 11 and in the
// Windows 10 look elsewhere. The Windows 10 buttons take the two colour sets given.
Item {
    id: caption

    // icon normal, hover, pressed and background hover, pressed
    property var buttonColors: ({ icon: ["black", "white", "white"], background: ["grey", "darkgrey"] })
    property var closeColors: ({ icon: ["red", "white", Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)],
                                 background: ["red", "darkred"] })
    property string operatingSystemVersion: Widgets.operatingSystemVersion
    readonly property bool win11: Widgets.isWindows11(operatingSystemVersion)
    readonly property bool dark: Widgets.luminance(buttonColors.icon[0]) > 0.5
    // Read again whenever the window changes state.
    property bool maximized: {
        void (Window.window ? Window.window.visibility : 0)
        return WindowFrame.isMaximized()
    }

    function win10Colors(set) {
        return { icon: set.icon, background: ["transparent", set.background[0], set.background[1]] }
    }

    function win11Colors(isClose) {
        const white = (a) => Qt.rgba(1, 1, 1, a)
        const black = (a) => Qt.rgba(0, 0, 0, a)
        const red = Qt.rgba(0xC4 / 255, 0x2B / 255, 0x1C / 255, 1)
        const background = isClose ? ["transparent", red, Qt.rgba(red.r, red.g, red.b, 0.9)]
                         : dark ? ["transparent", white(0.0605), white(0.0419)]
                                : ["transparent", black(0.0373), black(0.0241)]
        const icon = dark ? [white(1), white(1), white(0.786)]
                   : isClose ? [black(0.8956), white(1), white(0.7)]
                             : [black(0.8956), black(0.8956), black(0.6063)]
        return { icon: icon, background: background }
    }

    implicitWidth: 138
    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Takes what the three buttons leave: nothing at the caption's own width.
        WindowDragArea { Layout.fillWidth: true; Layout.fillHeight: true }

        Repeater {
            model: [
                { glyph: CaptionGlyph.Minimize, close: false, action: () => WindowFrame.minimize() },
                caption.maximized ? { glyph: CaptionGlyph.Restore, close: false, action: () => WindowFrame.restore() }
                                  : { glyph: CaptionGlyph.Maximize, close: false, action: () => WindowFrame.maximize() },
                { glyph: CaptionGlyph.Close, close: true, action: () => WindowFrame.close() },
            ]
            WindowCaptionButton {
                required property var modelData
                readonly property var colors: caption.win11 ? caption.win11Colors(modelData.close)
                                                            : caption.win10Colors(modelData.close ? caption.closeColors
                                                                                                  : caption.buttonColors)
                objectName: ["minimizeButton", "maximizeButton", "restoreButton", "closeButton"][modelData.glyph]
                Layout.fillHeight: true
                Layout.preferredWidth: 46
                glyph: modelData.glyph
                win11: caption.win11
                iconColors: colors.icon
                backgroundColors: colors.background
                onActivated: modelData.action()
            }
        }
    }
}
