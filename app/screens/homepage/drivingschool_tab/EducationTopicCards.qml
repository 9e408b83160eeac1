import QtQuick
import Nuvra.Theme
import Nuvra.LearningTab
import Nuvra.DrivingSchoolTab

// The topic cards of the given curricula, one below the other.
Column {
    id: cards

    property alias curriculumIds: topics.curriculumIds
    readonly property int count: topics.count

    spacing: 4

    EducationTopicsController {
        id: topics
        cardColor: Theme.cardColor
        light: !Theme.dark
    }

    Repeater {
        model: topics.topics
        delegate: TopicCard {
            width: cards.width
            controller: topics
        }
    }
}
