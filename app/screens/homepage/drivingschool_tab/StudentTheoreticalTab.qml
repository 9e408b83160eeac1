import QtQuick
import QtQuick.Controls
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// "Theorie": the curricula, each opening its page (alternative dates allowed) or carrying its
// topic cards below it, under the pull to refresh.
Item {
    id: page
    objectName: "studentTheoreticalTab"

    property bool active: true
    readonly property alias controller: controller

    TheoryTabController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Flickable {
        id: flick
        objectName: "theoryList"
        anchors.fill: parent
        visible: controller.error === ""
        contentHeight: list.height + 32
        clip: true

        EducationListView {
            id: list
            width: Math.min(flick.width - 32, 768)
            x: (flick.width - width) / 2
            y: 16
            model: controller.entries
            pageName: controller.alternatives ? "StudentCurriculumScreen" : ""
            pageProperties: entry => ({ curriculumId: entry.curriculumId })
            extraComponent: controller.alternatives ? null : topicCards
        }
    }

    PullToRefresh {
        flickable: flick
        visible: flick.visible
        active: page.active
        refreshing: controller.busy
        onRefresh: controller.refresh()
    }

    Component {
        id: topicCards
        EducationTopicCards { curriculumIds: [parent.entryData.curriculumId] }
    }
}
