import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.GoalTab

// "Lernziel festlegen": the goal's percentage, date, modules and reminder days. Every change
// is stored at once; no control waits for a save.
Page {
    id: page
    objectName: "goalSettingsTab"

    readonly property alias controller: controller

    function highlighted(text: string): string {
        return "<font color=\"" + Theme.highlightStyle.color + "\"><b>" + text + "</b></font>"
    }
    function plain(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/\n/g, "<br>")
    }

    GoalSettingsController {
        id: controller
        onChanged: Qt.callLater(controller.markVisited)
        onFailed: failure => DialogExtension.handle(failure)
    }
    Component.onCompleted: controller.markVisited()

    header: SimpleAppBar {
        title: qsTr("Lernziel festlegen")
    }

    Loader {
        anchors.fill: parent
        active: !controller.hasLearner
        sourceComponent: ErrorScreen { message: qsTr("student is null") }
    }

    Flickable {
        id: scroll
        objectName: "goalSettingsScroll"
        anchors.fill: parent
        visible: controller.hasLearner
        contentWidth: width
        contentHeight: grid.y + grid.height + 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        MasonryGrid {
            id: grid
            objectName: "goalSettingsGrid"
            y: 8
            x: (scroll.width - width) / 2
            width: Math.min(1024, scroll.width - 32)
            maxColumnWidth: 512
            columnSpacing: 16
            rowSpacing: 16

            SimpleCard {
                objectName: "currentGoalCard"
                title: qsTr("Aktuelles Lernziel")
                innerPadding: 16
                Label {
                    objectName: "currentGoalText"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    font: Theme.regularStyle.font
                    color: Theme.regularStyle.color
                    text: page.plain(qsTr("Wähle die Module, die du bis zum "))
                          + page.highlighted(controller.targetDate)
                          + page.plain(qsTr(" beherrschen möchtest. 😊\n\nBasierend auf deiner Auswahl und deinem bisherigen Fortschritt, ermitteln wir dein tägliches Lernpensum. Aktuell musst du bis zum "))
                          + page.highlighted(controller.targetDate)
                          + page.plain(qsTr(" täglich genau "))
                          + page.highlighted(String(controller.requiredAnswers))
                          + page.plain(qsTr(" richtige Antworten geben, um alle Fragen im obersten Fach zu haben und "))
                          + page.highlighted(controller.percentageText)
                          + page.plain(qsTr(" zu erreichen. Viel Spaß beim Lernen! "))
                }
            }

            SimpleCard {
                objectName: "percentageCard"
                title: qsTr("Prozent festlegen")
                innerPadding: 16
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Entscheide, wie viele Prozent du erreichen möchtest. 🎯 Mit 90% bestehst du die Theorieprüfung höchstwahrscheinlich mit Bravour! ")
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        text: controller.minimumText
                        font.family: Theme.text.headlineSmall.font.family
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                    Slider {
                        objectName: "percentageSlider"
                        Layout.fillWidth: true
                        from: controller.minimumPercentage
                        to: 1
                        value: controller.percentage
                        onMoved: controller.setPercentage(value)
                    }
                    Label {
                        text: "100%"
                        font.family: Theme.text.headlineSmall.font.family
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                }
            }

            SimpleCard {
                objectName: "dateCard"
                title: qsTr("Datum auswählen")
                innerPadding: 16
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Bis wann möchtet du dein Ziel erreichen? Das Tagespensum wird darauf basierend berechnet. 🗓️")
                }
                TargetDayCalendar {
                    objectName: "targetDayCalendar"
                    Layout.fillWidth: true
                    firstDay: controller.firstDay
                    lastDay: controller.lastDay
                    shownDay: controller.shownDay
                    selectedDay: controller.targetDay
                    onChosen: (year, month, day) => controller.setTargetDay(year, month, day)
                }
            }

            SimpleCard {
                objectName: "modulesCard"
                title: qsTr("Module auswählen")
                innerPadding: 16
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Wähle die Module, die du bis zu deinem Ziel beherrschen möchtest. ")
                }
                Repeater {
                    model: controller.modules
                    delegate: RowLayout {
                        id: moduleRow
                        required property int examModelId
                        required property string name
                        required property int percentage
                        required property int questions
                        required property bool studying
                        objectName: "moduleRow_" + examModelId
                        Layout.fillWidth: true
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Label {
                                text: moduleRow.name
                                font: Theme.text.titleMedium.font
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                            }
                            Label {
                                text: Intl.tr("{one}% von {two} Fragen", { one: moduleRow.percentage, two: moduleRow.questions })
                                font: Theme.text.bodyMedium.font
                                color: Theme.colors.onSurfaceVariant
                            }
                        }
                        Switch {
                            objectName: "moduleSwitch_" + moduleRow.examModelId
                            checked: moduleRow.studying
                            onToggled: {
                                const wanted = checked
                                // The row shows what the goal holds, also when nothing matched.
                                checked = Qt.binding(() => moduleRow.studying)
                                controller.setStudying(moduleRow.examModelId, wanted)
                            }
                        }
                    }
                }
            }

            SimpleCard {
                objectName: "notificationsCard"
                title: qsTr("Benachrichtigungen")
                innerPadding: 16
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Bestimme, wann du an das Lernen erinnert werden möchtest. 📅 Falls du nicht genug lernst, bekommst du an den festgelegten Wochentagen eine Erinnerung.")
                }
                Item { implicitHeight: 16 }
                Item {
                    id: chipRow
                    Layout.fillWidth: true
                    implicitHeight: chips.height
                    readonly property real chipSize: controller.chipSize(width, weekdayRepeater.count)
                    Row {
                        id: chips
                        spacing: 4
                        Repeater {
                            id: weekdayRepeater
                            model: controller.weekdays
                            delegate: WeekdayChip {
                                required property string weekday
                                objectName: "weekdayChip_" + weekday
                                size: chipRow.chipSize
                                onTapped: controller.toggleWeekday(weekday)
                            }
                        }
                    }
                }
            }
        }
    }
}
