import QtQuick
import Nuvra.QuestionOverview

// "Markierte Fragen": the marked questions as they are when the page opens.
QuestionOverviewScreen {
    objectName: "savedQuestionOverviewScreen"
    title: qsTr("Markierte Fragen")
    source: "saved"
}
