import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Nuvra.WidgetSupport

// A full-window page that plays one video: its own player, released with the page, our
// desktop controls, and an error icon when the video cannot play.
Page {
    id: page

    // A video record: { url, width, height }.
    property var video: ({})
    readonly property real aspectRatio: (video.width >= 1 && video.height >= 1) ? video.width / video.height : 16 / 9
    property int windowStateBeforeFullScreen: Window.Windowed

    objectName: "videoScreen"
    background: Rectangle { color: "black" }

    header: SimpleAppBar {
        title: page.title
        backgroundColor: "black"
        lightForeground: true
    }

    function toggleFullScreen() {
        const window = page.Window.window
        if (!window)
            return
        if (window.visibility === Window.FullScreen) {
            window.visibility = page.windowStateBeforeFullScreen
        } else {
            page.windowStateBeforeFullScreen = window.visibility
            window.visibility = Window.FullScreen
        }
    }

    // Going to the background pauses; losing the focus alone does not.
    Connections {
        target: page.Window.window
        function onVisibilityChanged(visibility) {
            if (visibility === Window.Minimized || visibility === Window.Hidden)
                player.pause()
        }
    }

    Item {
        id: stage
        anchors.fill: parent
        anchors.bottomMargin: controls.height

        MpvVideoItem {
            id: player
            objectName: "videoPlayer"
            anchors.centerIn: parent
            // The page's ids are gone while its header is taken down, which still resizes the stage.
            width: page ? Math.min(stage.width, stage.height * page.aspectRatio) : 0
            height: page ? width / page.aspectRatio : 0
            source: page.video.url ?? ""
        }

        PathIcon {
            objectName: "videoErrorIcon"
            anchors.centerIn: parent
            visible: player.failed
            path: Icons.errorOutline
            size: 48
            color: "white"
        }
    }

    RowLayout {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 8
        enabled: !player.failed
        Material.foreground: "white"

        ToolButton {
            objectName: "videoPlayPause"
            contentItem: PathIcon {
                path: player.playing ? "M6 5h4v14H6zm8 0h4v14h-4z" : "M8 5v14l11-7z"
                color: "white"
            }
            onClicked: player.playing ? player.pause() : player.play()
        }
        Label {
            color: "white"
            text: Math.floor(player.position / 60) + ":" + String(Math.floor(player.position % 60)).padStart(2, "0")
        }
        Slider {
            objectName: "videoSeek"
            Layout.fillWidth: true
            from: 0
            to: Math.max(player.duration, 0.001)
            value: player.position
            onMoved: player.seek(value)
        }
        Slider {
            objectName: "videoVolume"
            Layout.preferredWidth: 100
            from: 0
            to: 100
            value: player.volume
            onMoved: player.volume = value
        }
        ToolButton {
            objectName: "videoFullScreen"
            // An exam station's window must stay full screen.
            visible: !Widgets.examActivated
            contentItem: PathIcon {
                path: "M3 3h6v2H5v4H3zm12 0h6v6h-2V5h-4zM3 15h2v4h4v2H3zm16 0h2v6h-6v-2h4z"
                color: "white"
            }
            onClicked: page.toggleFullScreen()
        }
    }
}
