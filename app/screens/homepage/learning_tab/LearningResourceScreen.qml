import QtQuick
import Nuvra.Frame
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Markdown
import Nuvra.LearningTab

// One learning resource by its type: its pictures, its video, its files, its Markdown text
// whole or by sections. The time it is visible is reported when it closes.
Item {
    id: screen

    property alias resourceId: controller.resourceId
    readonly property alias controller: controller

    objectName: "learningResourceScreen"

    LearningResourceScreenController {
        id: controller
        navigator: Navigation.of(screen)
        paused: screen.Window.window !== null
                && (screen.Window.window.visibility === Window.Minimized
                    || screen.Window.window.visibility === Window.Hidden)
        onFailed: failure => DialogExtension.handle(failure)
    }

    ResourceIcons { id: icons }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (controller.page) {
            case LearningResourceScreenController.ImagesPage: return gallery
            case LearningResourceScreenController.VideoPage: return videoPage
            case LearningResourceScreenController.FilesPage: return filesPage
            case LearningResourceScreenController.MarkdownPage: return markdownPage
            case LearningResourceScreenController.SectionsPage: return sectionsPage
            default: return emptyPage
            }
        }
    }

    Component {
        id: gallery
        PhotoGallery {
            title: controller.title
            addresses: controller.imageAddresses
        }
    }

    Component {
        id: videoPage
        VideoScreen {
            title: controller.title
            video: controller.video
        }
    }

    Component {
        id: emptyPage
        Page {
            header: SimpleAppBar { title: controller.title }
            EmptyView {
                objectName: "learningResourceEmpty"
                anchors.centerIn: parent
                iconPath: icons.of(controller.icon)
                text: qsTr("Kann Inhalt nicht anzeigen")
            }
        }
    }

    Component {
        id: filesPage
        Page {
            header: SimpleAppBar { title: controller.title }
            EmptyView {
                objectName: "learningResourceEmpty"
                anchors.centerIn: parent
                visible: controller.files.count === 0
                iconPath: icons.of(controller.icon)
                text: qsTr("Kein Inhalt")
            }
            ListView {
                id: fileList
                objectName: "learningResourceFiles"
                anchors.fill: parent
                topMargin: 16
                spacing: 8
                model: controller.files
                delegate: Rectangle {
                    id: fileCard
                    required property int index
                    required property string name
                    required property string size

                    objectName: "learningResourceFile" + index
                    x: (fileList.width - width) / 2
                    width: Math.min(768, fileList.width) - 32
                    height: 64
                    radius: 12
                    color: Theme.cardColor

                    Label {
                        id: emoji
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "📄"
                        font.pixelSize: 32
                    }
                    Column {
                        anchors.left: emoji.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        Label {
                            width: parent.width
                            text: fileCard.name
                            elide: Text.ElideRight
                            color: Theme.colors.onSurface
                        }
                        Label {
                            text: fileCard.size
                            font.pixelSize: 10
                            color: Theme.dark ? Qt.rgba(1, 1, 1, 0.54) : Qt.rgba(0, 0, 0, 0.54)
                        }
                    }
                    TapHandler {
                        onTapped: controller.openFile(fileCard.index)
                    }
                }
            }
        }
    }

    Component {
        id: markdownPage
        Page {
            header: SimpleAppBar { title: controller.title }
            NuvraMarkdownWidget {
                objectName: "learningResourceMarkdown"
                anchors.fill: parent
                text: controller.markdown
            }
        }
    }

    Component {
        id: sectionsPage
        Page {
            header: SimpleAppBar { title: controller.title }
            ListView {
                id: sectionList
                objectName: "learningResourceSections"
                anchors.fill: parent
                spacing: 8
                bottomMargin: 16
                model: controller.sections
                header: Loader {
                    width: sectionList.width
                    active: controller.hasIntroduction
                    sourceComponent: NuvraMarkdownWidget {
                        width: sectionList.width
                        scrollable: false
                        text: controller.introduction
                    }
                }
                delegate: ItemDelegate {
                    id: section
                    required property int index
                    required property string title

                    objectName: "learningResourceSection" + index
                    x: (sectionList.width - width) / 2
                    width: Math.min(768, sectionList.width) - 32
                    text: section.title
                    font: Theme.text.titleMedium.font
                    contentItem: Item {
                        implicitHeight: 32
                        Label {
                            anchors.left: parent.left
                            anchors.right: arrow.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: section.title
                            font: section.font
                            elide: Text.ElideRight
                            color: Theme.colors.onSurface
                        }
                        PathIcon {
                            id: arrow
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            path: "M12 4l-1.4 1.4 5.6 5.6H4v2h12.2l-5.6 5.6L12 20l8-8z"
                            size: 20
                            color: Theme.colors.onSurface
                        }
                    }
                    onClicked: controller.openSection(section.index)
                }
            }
        }
    }
}
