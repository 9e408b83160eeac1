import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LegacyLessons

// The sample employee's lesson pages of today: the course lesson and its attendance scanner,
// the driving lesson with the teacher signing on the pad, and the training card's controls.
ApplicationWindow {
    id: window

    // The calendar's entries (NuvraAppointment) of today's course and driving lesson.
    required property var courseEntry
    required property var drivingEntry

    readonly property string teacherId: "e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852"
    readonly property var drivingLearners: ["b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579",
                                            "c6e13f29-4a6d-4fa0-97b8-93a2f1e4c68a"]

    width: 1280
    height: 800
    visible: true
    title: "Lessons gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // Runs the action once the condition holds; the one-shot timer keeps the view unsettled
    // until then.
    function when(condition, action) {
        waiter.condition = condition
        waiter.action = action
        waiter.restart()
    }

    // Scrolls the lesson page in small steps, a frame each, as a wheel does, until the first
    // details row stands under the app bar.
    function scrollLessonPage() {
        scroller.flick = find(page, "lessonPageFlick")
        scroller.restart()
    }

    function drivingLessonLoaded() {
        return drivingLearners.every(id => {
            const card = find(page, "drivingLessonLearnerCard_" + id)
            return card !== null && card.visible
        })
    }

    // "course_lesson", "course_lesson_scrolled", "attendance_scanner", "attendance_scanner_learner",
    // "driving_lesson", "driving_lesson_scrolled", "driving_lesson_pad", "training_cards".
    function show(state) {
        hide()
        if (state.startsWith("course_lesson")) {
            page = courseComponent.createObject(window.contentItem)
            if (state === "course_lesson_scrolled")
                when(() => find(page, "courseLessonSignCard") !== null, scrollLessonPage)
        } else if (state.startsWith("attendance_scanner")) {
            page = scannerComponent.createObject(window.contentItem)
            // Jonas, a learner of the course lesson too.
            if (state === "attendance_scanner_learner")
                page.controller.scanned(drivingLearners[0])
        } else if (state.startsWith("driving_lesson")) {
            page = drivingComponent.createObject(window.contentItem)
            if (state === "driving_lesson_scrolled") {
                when(drivingLessonLoaded, scrollLessonPage)
            } else if (state === "driving_lesson_pad") {
                when(() => {
                    const teacher = find(page, "signatureWrapper_" + teacherId)
                    return teacher !== null && teacher.padsConnected
                }, () => {
                    find(page, "signatureWrapper_" + teacherId).select(teacherId)
                    when(() => {
                        const mirror = find(page, "signaturePadMirror")
                        return mirror !== null && mirror.points.length > 0
                    }, null)
                })
            } else {
                when(drivingLessonLoaded, null)
            }
        } else if (state === "training_cards") {
            page = trainingCardsComponent.createObject(window.contentItem)
        }
    }

    function hide() {
        waiter.stop()
        scroller.stop()
        if (page)
            page.destroy()
        page = null
    }

    Timer {
        id: waiter
        property var condition: null
        property var action: null
        interval: 50
        onTriggered: {
            if (!condition())
                return restart()
            const next = action
            condition = null
            action = null
            if (next)
                next()
        }
    }

    Timer {
        id: scroller
        property Flickable flick: null
        interval: 30
        onTriggered: {
            flick.contentY = Math.min(flick.contentY + 8, 200)
            if (flick.contentY < 200)
                restart()
        }
    }

    Component {
        id: courseComponent
        LegacyCourseLessonScreen { anchors.fill: parent; entry: window.courseEntry }
    }

    Component {
        id: scannerComponent
        CourseLessonAttendanceScanner {
            anchors.fill: parent
            controller: LegacyCourseLessonController { appointment: window.courseEntry }
        }
    }

    Component {
        id: drivingComponent
        LegacyDrivingLessonScreen { anchors.fill: parent; entry: window.drivingEntry }
    }

    // Each control editable and shown read-only in an opened history; designations of nine and
    // of ten characters (beside and below it).
    Component {
        id: trainingCardsComponent
        Flickable {
            anchors.fill: parent
            contentHeight: cards.implicitHeight + 32
            clip: true
            ColumnLayout {
                id: cards
                x: 16
                y: 16
                width: Math.min(parent.width - 32, 768)
                spacing: 12
                TrainingCard {
                    Layout.fillWidth: true
                    designation: "Tempo 50"
                    type: "slider"
                    amount: 60
                    expanded: true
                    history: [{ title: "Katharina Beispielhofer", subtitle: "03.12.2026 09:40", value: 60 },
                              { title: "Unbekannte Person", subtitle: "", value: 120 }]
                }
                TrainingCard {
                    Layout.fillWidth: true
                    designation: "Spurwechsel"
                    type: "rating_bar"
                    amount: 3
                    stacked: true
                    expanded: true
                    history: [{ title: "Katharina Beispielhofer", subtitle: "03.12.2026 09:40", value: 3 }]
                }
                TrainingCard {
                    Layout.fillWidth: true
                    designation: "Einparken"
                    type: "counter"
                    amount: -1
                }
                TrainingCard {
                    Layout.fillWidth: true
                    designation: "Autobahnauffahrt"
                    type: "check"
                    amount: 1
                    stacked: true
                    expanded: true
                }
                TrainingCard {
                    Layout.fillWidth: true
                    designation: "Notbremsung"
                    type: "wheel"
                    amount: 0
                    stacked: true
                }
            }
        }
    }
}
