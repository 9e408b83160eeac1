import QtQuick
import Nuvra.RouteMap
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.L17
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.TrackScreens

// "Neue Fahrt" / "Bearbeiten": one drive's route, car and companion, date and start, the linked
// kilometres, the places, weather and road, and both signatures. Saving validates the whole
// form; a drive older than an inspection trip is locked unless the school unlocked it.
Page {
    id: screen
    objectName: "logbookEntryScreen"

    // The drive's id; empty for a new drive.
    property string entry: ""
    // A kept drive's file to go on with; its drive comes with it.
    property string draft: ""
    readonly property alias controller: controller
    readonly property bool locked: controller.locked

    function fieldError(name: string): var {
        return controller.fieldErrors[name]
    }

    // The open leave prompt, closed with the editor.
    property var leavePrompt: null

    // Its two options answer; its own cancel, Escape or a tap outside answer that the editor stays.
    function askLeave(recording: bool) {
        let answered = false
        const answer = choice => {
            answered = true
            controller.answerLeave(choice)
        }
        const prompt = Dialogs.open(Dialogs.nativeDialog, {
            options: [
                { text: qsTr("Speichern"), action: () => answer("save") },
                { text: qsTr("Verwerfen"), action: () => answer("discard") }
            ],
            title: controller.isNew ? qsTr("Möchtest du diese Fahrt speichern?") : qsTr("Möchtest du deine Änderungen speichern?"),
            message: recording ? qsTr("Die Aufzeichnung läuft") : "",
            icon: L17Style.pencil
        })
        prompt.objectName = "logbookLeavePrompt"
        screen.leavePrompt = prompt
        prompt.finished.connect(() => {
            // Closed with the editor: nobody is left to answer.
            if (screen.leavePrompt !== prompt)
                return
            screen.leavePrompt = null
            // After the option's action, which runs once the prompt is closing.
            Qt.callLater(() => { if (!answered) controller.answerLeave("stay") })
        })
    }

    Component.onDestruction: {
        const prompt = leavePrompt
        leavePrompt = null
        if (prompt)
            prompt.close()
    }

    function askDelete() {
        Dialogs.showNativeDialog([{ text: qsTr("Eintrag löschen"), action: () => controller.deleteEntry() }],
                                 qsTr("Diesen Eintrag löschen?"),
                                 { message: qsTr("Wenn du den Eintrag löscht, ist er nicht mehr wiederherstellbar") })
    }

    LogbookEntryController {
        id: controller
        entry: screen.entry
        draft: screen.draft
        onBanner: (image, title, text) => Dialogs.showBannerDialog(image, text, title)
        onFailed: failure => DialogExtension.handle(failure, null, [lockedHandler])
        onLeaveRequested: recording => screen.askLeave(recording)
    }

    ErrorHandler {
        id: lockedHandler
        statusCode: 423
        handler: (root, body) => Dialogs.showBannerDialog("assets/banner/banner_31_locked.webp",
            qsTr("Überprüfe das Datum. Fahrten die vor einer Überprüfungsfahrt stattfanden kann man nicht mehr nachträglich erstellen/bearbeiten/löschen."),
            qsTr("Gesperrt"))
    }

    Component.onCompleted: {
        for (let item = screen.parent; item; item = item.parent) {
            if (item.routeId !== undefined) {
                for (let scope = item; scope; scope = scope.parent) {
                    if (scope.navigatorModel !== undefined) {
                        controller.attach(scope.navigatorModel, item.routeId)
                        break
                    }
                }
                break
            }
        }
        lockBannerTimer.start()
    }

    Timer {
        id: lockBannerTimer
        interval: 10
        onTriggered: controller.showLockBanner()
    }

    header: SimpleAppBar {
        title: controller.isNew ? qsTr("Neue Fahrt") : qsTr("Bearbeiten")
        actions: [
            ToolButton {
                objectName: "logbookEntryDelete"
                visible: !controller.isNew && !controller.hasChanges
                enabled: !screen.locked
                ToolTip.text: qsTr("Löschen")
                ToolTip.visible: hovered
                contentItem: PathIcon { path: L17Style.bin; size: 24; color: Theme.colors.onSurface; opacity: parent.enabled ? 1 : 0.38 }
                onClicked: screen.askDelete()
            }
        ]
    }

    Loader {
        anchors.fill: parent
        z: 3
        active: controller.error !== ""
        sourceComponent: ErrorScreen { message: controller.error }
    }

    DatePickerDialog {
        id: datePicker
        initialDate: controller.dateTime
        onPicked: (year, month, day) => { controller.pickDate(year, month, day); controller.pickerClosed() }
        onClosedWithoutPick: controller.pickerClosed()
    }

    TimePickerDialog {
        id: timePicker
        onPicked: (hour, minute) => { controller.pickTime(hour, minute); controller.pickerClosed() }
        onClosedWithoutPick: controller.pickerClosed()
    }

    Loadable {
        anchors.fill: parent
        loading: controller.saving
        visible: controller.error === ""

        Flickable {
            id: scroll
            objectName: "logbookEntryScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: form.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: form
                x: (scroll.width - width) / 2
                y: 16
                width: Math.min(768, scroll.width - 32)
                spacing: 16

                // The route box: the map of the recording or of the stored drive.
                Rectangle {
                    objectName: "logbookEntryRoute"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    radius: 8
                    color: Theme.colors.surfaceContainerHighest
                    clip: true

                    MapScreen {
                        objectName: "logbookEntryMap"
                        anchors.fill: parent
                        pointsModel: controller.route
                        lineColor: Theme.colors.primary
                        lineWidth: 5
                        fitBounds: controller.hasRoute && controller.trackState !== "tracking"
                        expandable: controller.isNew || controller.hasRoute
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        visible: !controller.isNew && !controller.hasRoute
                        color: Qt.rgba(0, 0, 0, 0.5)
                        BusyIndicator {
                            anchors.centerIn: parent
                            visible: controller.hasDataPoints
                            running: visible
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: !controller.hasDataPoints
                            text: qsTr("Keine Aufzeichnung")
                            color: "white"
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                        }
                    }

                    Button {
                        objectName: "logbookTrackButton"
                        visible: controller.isNew
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 8
                        highlighted: true
                        readonly property string state: controller.trackState
                        text: state === "loading" ? qsTr("Lädt") + "..."
                            : state === "tracking" ? qsTr("Stoppen") + " " + controller.trackedDistance + " km"
                            : state === "stopped" ? qsTr("Aufzeichnung fortsetzen") : qsTr("Aufzeichnung starten")
                        icon.source: ""
                        contentItem: Row {
                            spacing: 8
                            PathIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 20
                                color: Theme.colors.onPrimary
                                path: parent.parent.state === "loading" ? L17Style.sync
                                    : parent.parent.state === "tracking" ? L17Style.stop
                                    : parent.parent.state === "stopped" ? L17Style.refresh : L17Style.rocket
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.parent.text
                                color: Theme.colors.onPrimary
                            }
                        }
                        onClicked: controller.trackButtonPressed()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    SimpleDropdownFormField {
                        objectName: "logbookCar"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Auto")
                        iconPath: L17Style.car
                        choices: controller.cars
                        value: controller.carId
                        enabled: !screen.locked
                        errorText: screen.fieldError("car")
                        onChosen: value => controller.chooseCar(value)
                        onCreate: LogbookDialogs.showCarPersistDialog("", id => { controller.chooseCar(id) })
                        onEdit: value => LogbookDialogs.showCarPersistDialog(value, id => { controller.chooseCar(id) })
                    }
                    SimpleDropdownFormField {
                        objectName: "logbookCompanion"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Begleiter")
                        iconPath: L17Style.person
                        choices: controller.companions
                        value: controller.companionId
                        enabled: !screen.locked
                        onChosen: value => controller.chooseCompanion(value)
                        onCreate: LogbookDialogs.showCompanionPersistDialog("", id => { controller.chooseCompanion(id) })
                        onEdit: value => LogbookDialogs.showCompanionPersistDialog(value, id => { controller.chooseCompanion(id) })
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    PickerField {
                        objectName: "logbookDate"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        label: qsTr("Datum")
                        text: controller.dateText
                        iconPath: L17Style.calendar
                        errorText: screen.fieldError("date")
                        onOpened: {
                            datePicker.wasPicked = false
                            datePicker.open()
                        }
                    }
                    PickerField {
                        objectName: "logbookTime"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: qsTr("Start")
                        text: controller.timeText
                        iconPath: L17Style.clock
                        errorText: screen.fieldError("time")
                        onOpened: {
                            timePicker.hour = controller.dateTime.getHours()
                            timePicker.minute = controller.dateTime.getMinutes()
                            timePicker.open()
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    KilometerField {
                        id: startField
                        objectName: "logbookStart"
                        label: qsTr("Startkilometer")
                        shown: controller.startText
                        errorText: screen.fieldError("start")
                        next: distanceField.input
                        onEdited: text => controller.startKilometerChanged(text)
                    }
                    KilometerField {
                        id: distanceField
                        objectName: "logbookDistance"
                        label: qsTr("Distanz")
                        shown: controller.distanceText
                        errorText: screen.fieldError("distance")
                        inputEnabled: controller.trackState !== "tracking"
                        next: endField.input
                        onEdited: text => controller.distanceChanged(text)
                    }
                    KilometerField {
                        id: endField
                        objectName: "logbookEnd"
                        label: qsTr("Endkilometer")
                        shown: controller.endText
                        errorText: screen.fieldError("end")
                        hint: controller.recordedDistanceTaken ? qsTr("Bitte mit Tacho vergleichen") : ""
                        next: waypointsField.input.textArea
                        onEdited: text => controller.endKilometerChanged(text)
                    }
                }

                WaypointsFormField {
                    id: waypointsField
                    objectName: "logbookWaypoints"
                    Layout.fillWidth: true
                    label: qsTr("Strecke")
                    hintText: "Graz - Gleisdorf - Weiz"
                    waypoints: controller.waypoints
                    enabled: !screen.locked
                    errorText: screen.fieldError("waypoints")
                    onEdited: waypoints => controller.setWaypoints(waypoints)
                }

                ConditionFormField {
                    objectName: "logbookWeather"
                    Layout.fillWidth: true
                    title: qsTr("Wetter")
                    conditions: controller.weatherConditions
                    keys: controller.weatherKeys
                    enabled: !screen.locked
                    errorText: screen.fieldError("weather")
                    onToggled: key => controller.toggleWeatherKey(key)
                }

                ConditionFormField {
                    objectName: "logbookRoad"
                    Layout.fillWidth: true
                    title: qsTr("Straßenverhältnisse")
                    conditions: controller.roadConditions
                    keys: controller.roadKeys
                    enabled: !screen.locked
                    errorText: screen.fieldError("road")
                    onToggled: key => controller.toggleRoadKey(key)
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    SignatureFormField {
                        objectName: "logbookStudentSignature"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: controller.studentSignatureTitle
                        editable: !screen.locked
                        signatureUrl: controller.studentSignatureUrl
                        signatureBytes: controller.studentSignature
                        errorText: screen.fieldError("studentSignature")
                        onChanged: bytes => controller.setStudentSignature(bytes)
                    }
                    SignatureFormField {
                        objectName: "logbookCompanionSignature"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        title: controller.companionSignatureTitle
                        editable: !screen.locked
                        signatureUrl: controller.companionSignatureUrl
                        signatureBytes: controller.companionSignature
                        errorText: screen.fieldError("companionSignature")
                        onChanged: bytes => controller.setCompanionSignature(bytes)
                    }
                }

                Item { Layout.preferredHeight: 96 }
            }
        }
    }

    Button {
        objectName: "logbookEntrySave"
        visible: controller.error === "" && (controller.isNew || controller.hasChanges)
        enabled: !screen.locked
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        text: controller.isNew ? qsTr("Erstellen") : qsTr("Speichern")
        contentItem: Row {
            spacing: 8
            PathIcon {
                anchors.verticalCenter: parent.verticalCenter
                path: controller.isNew ? L17Style.add : L17Style.pencil
                size: 20
                color: Theme.colors.onPrimary
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: parent.parent.text
                color: Theme.colors.onPrimary
            }
        }
        onClicked: controller.save()
    }

    component PickerField: FieldFrame {
        id: picker
        property alias text: pickerText.text
        property string iconPath
        signal opened()
        TextField {
            id: pickerText
            objectName: picker.objectName + "Text"
            width: parent.width
            readOnly: true
            enabled: !screen.locked
            rightPadding: 40
            TapHandler { onTapped: picker.opened() }
            ToolButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: !screen.locked
                contentItem: PathIcon { path: picker.iconPath; size: 20; color: Theme.colors.onSurfaceVariant }
                onClicked: picker.opened()
            }
        }
    }

    component KilometerField: FieldFrame {
        id: kilometers
        property string shown
        property bool inputEnabled: true
        property string hint
        property Item next: null
        readonly property alias input: kilometerInput
        signal edited(string text)
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        // The hint below the figure, never over it.
        Column {
            width: parent.width
            spacing: 4
            TextField {
                id: kilometerInput
                objectName: kilometers.objectName + "Input"
                width: parent.width
                enabled: !screen.locked && kilometers.inputEnabled
                placeholderText: "0 km"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                text: kilometers.shown
                onTextEdited: kilometers.edited(text)
                onAccepted: if (kilometers.next) kilometers.next.forceActiveFocus()
            }
            Label {
                objectName: kilometers.objectName + "Hint"
                width: parent.width
                visible: kilometers.hint.length > 0
                text: kilometers.hint
                color: L17Style.orange
                wrapMode: Text.Wrap
                maximumLineCount: 4
                font: Theme.text.bodySmall.font
            }
        }
    }
}
