import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.DrivingSchoolTab

// The page of one appointment: the "Details" card, the driving lesson's track, the course
// lesson's topics and identity card, and the matching cancellation conditions.
Page {
    id: screen
    objectName: "appointmentDetailScreen"

    property alias record: controller.record
    readonly property alias controller: controller

    AppointmentDetailController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
    }
    // After the first frame, so that the morph into the page is not held up by the request.
    Component.onCompleted: Qt.callLater(controller.shown)

    header: SimpleAppBar { objectName: "appointmentDetailAppBar"; title: controller.title }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        z: 1
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: controller.error === ""
        contentHeight: content.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 32, 768)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            SimpleCard {
                objectName: "detailsCard"
                Layout.fillWidth: true
                title: qsTr("Details")
                innerPadding: 16
                Repeater {
                    model: controller.rows
                    RowLayout {
                        required property int index
                        required property string icon
                        required property string text
                        objectName: "detailRow" + index
                        Layout.fillWidth: true
                        spacing: 12
                        PathIcon { path: DrivingSchoolIcons[icon] ?? icon; size: 20; color: Theme.colors.onSurfaceVariant }
                        Label {
                            objectName: "detailRowText"
                            Layout.fillWidth: true
                            text: parent.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // The track on a preview box until the logbook's map view is there.
            Rectangle {
                objectName: "trackPreview"
                visible: controller.showTrack
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                radius: 8
                color: Theme.cardColor
                clip: true

                Canvas {
                    id: track
                    anchors.fill: parent
                    anchors.margins: 20
                    property var line: controller.trackLine
                    onLineChanged: requestPaint()
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        if (line.length < 2)
                            return
                        const lats = line.map(p => p.latitude), lngs = line.map(p => p.longitude)
                        const minLat = Math.min(...lats), maxLat = Math.max(...lats)
                        const minLng = Math.min(...lngs), maxLng = Math.max(...lngs)
                        const scale = Math.min(width / Math.max(maxLng - minLng, 1e-9), height / Math.max(maxLat - minLat, 1e-9))
                        context.strokeStyle = Theme.colors.primary
                        context.lineWidth = 3
                        context.beginPath()
                        line.forEach((p, i) => {
                            const x = (p.longitude - minLng) * scale, y = height - (p.latitude - minLat) * scale
                            if (i === 0) context.moveTo(x, y); else context.lineTo(x, y)
                        })
                        context.stroke()
                    }
                }

                Rectangle {
                    objectName: "trackOverlay"
                    anchors.fill: parent
                    visible: controller.trackState !== "points"
                    color: Qt.rgba(0, 0, 0, 0.45)
                    BusyIndicator {
                        objectName: "trackLoading"
                        anchors.centerIn: parent
                        running: controller.trackState === "loading"
                        visible: running
                    }
                    Label {
                        objectName: "trackEmpty"
                        anchors.centerIn: parent
                        visible: controller.trackState === "empty"
                        text: qsTr("Keine Aufzeichnung")
                        color: "white"
                    }
                }
            }

            CourseLessonExtras {
                Layout.fillWidth: true
                visible: controller.kind === "courseLesson"
                controller: controller
            }

            Label {
                objectName: "cancellationConditions"
                Layout.fillWidth: true
                visible: text !== ""
                text: controller.cancellationConditions
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "#FF9E9E9E"
            }
        }
    }
}
