import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The picture, media and map views, one state at a time, for the harness to photograph.
ApplicationWindow {
    id: window

    // The sample back-end's address, set by the harness.
    property string backend
    // The sample back-end's fixture folder, for a picture to crop.
    property string fixtures

    width: 1280
    height: 800
    visible: true
    title: "Media gallery"
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Component.onCompleted: DialogHost.root = window.contentItem

    function show(name) {
        pages.clear()
        switch (name) {
        case "image_views": return pages.push(imageViews)
        case "image_fullscreen": return pages.push(fullscreen)
        case "image_photo_gallery": return pages.push(photoGallery)
        case "media_video": return pages.push(videoPage)
        case "media_wave": return pages.push(wavePage)
        case "map_online": return pages.push(maps, { tiles: backend + "tiles/{z}/{x}/{y}.png" })
        case "map_offline": return pages.push(maps, { tiles: "http://127.0.0.1:9/{z}/{x}/{y}.png" })
        case "image_crop":
            pages.push(imageViews)
            return Dialogs.open(cropDialog, {})
        case "image_picker":
            pages.push(imageViews)
            return Dialogs.showImagePickerDialog(path => {})
        }
    }

    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
    }

    StackView {
        id: pages
        anchors.fill: parent
    }

    Component {
        id: imageViews
        Page {
            header: SimpleAppBar { title: "Bilder" }
            Flow {
                anchors.fill: parent
                anchors.margins: 16
                spacing: 16
                SimpleNetworkImage {
                    width: 240; height: 160
                    address: "/media/q1.png"
                    blurHash: "LtKAg5j[0ej[j[fQfQfQ9FfQ%gfQ"
                    aspectRatio: 1.5
                }
                SimpleNetworkImage {
                    width: 240; height: 160
                    address: "/media/q6.png"
                    alternatingAddress: "/media/q6b.png"
                    blurHash: "L3KC0H%hj[%h?wj[j[j[j[fQj[fQ"
                    aspectRatio: 1.5
                }
                // Still loading: only the placeholder shows.
                SimpleNetworkImage {
                    width: 240; height: 160
                    address: "http://127.0.0.1:9/never.png"
                    blurHash: "L]N^i0of%Lof~qj[WCj[acayIVay"
                    aspectRatio: 1.5
                }
                SimpleNetworkImage {
                    width: 240; height: 160
                    address: "/media/missing.png"
                    blurHash: "L58GcS3u7m,1tQBx[4juG6w6#ZG6"
                    aspectRatio: 1.5
                }
                BlurredImage {
                    width: 240; height: 160
                    source: "qrc:/qt/qml/Nuvra/Widgets/assets/banner/banner_13_no_internet_laptop.svg"
                }
                AvatarCircle { name: "Anna Berger"; pictureUrl: "/media/profile.png" }
            }
        }
    }
    Component {
        id: cropDialog
        SquareCropDialog {
            destroyOnClose: true
            source: "file://" + window.fixtures + "/media/q4.png"
            pictureSize: Qt.size(96, 64)
            maxOffset: zoom => Qt.point((96 - 64 / zoom) / 2 / (64 / zoom), (64 - 64 / zoom) / 2 / (64 / zoom))
            Component.onCompleted: zoom = 1.3
        }
    }
    Component {
        id: fullscreen
        DesktopFullscreenImageView {
            address: "/media/q4.png"
            title: "Frage 1004: Wer hat Vorrang?"
            pictureWidth: 480
            pictureHeight: 320
        }
    }
    Component {
        id: photoGallery
        PhotoGallery {
            addresses: ["/media/q3.png", "/media/q5.png"]
            title: "Lernunterlagen"
        }
    }
    Component {
        id: videoPage
        VideoScreen {
            title: "Vorrang an Kreuzungen"
            video: ({ url: window.backend + "media/clip.mp4", width: 320, height: 180 })
        }
    }
    Component {
        id: wavePage
        BaseWaveScreen {
            headerHeight: 260
            ColumnLayout {
                x: 24; y: 120
                width: parent.width - 48
                Label { text: "Deine Fahrschule"; font.pixelSize: 32; color: "white" }
                SimpleCard { title: "Fahrschule Berger"; innerPadding: 16; Layout.fillWidth: true
                    Label { text: "Hauptplatz 1, 8010 Graz" } }
            }
        }
    }
    Component {
        id: maps
        Page {
            property string tiles
            header: SimpleAppBar { title: "Karte" }
            ClickableDynamicMap {
                anchors.fill: parent
                anchors.margins: 16
                latitude: 47.0707
                longitude: 15.4312
                tileUrlTemplate: tiles
            }
        }
    }
}
