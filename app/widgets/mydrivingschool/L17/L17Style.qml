pragma Singleton
import QtQuick
import Nuvra.Theme

// The logbook views' symbols (24 x 24 path data) and the colours that carry meaning: red for
// what is missing or invalid, green for a closed segment.
QtObject {
    readonly property color systemRed: Theme.dark ? "#FFFF453A" : "#FFFF3B30"
    readonly property color systemGreen: Theme.dark ? "#FF30D158" : "#FF34C759"
    readonly property color orange: "#FFFF9800"
    readonly property color deepOrange: "#FFFF5722"
    readonly property color green: "#FF4CAF50"
    readonly property color blueAccent700: "#FF2962FF"
    readonly property color lightBlueAccent: "#FF40C4FF"

    readonly property string sun: "M12 7a5 5 0 1 0 0 10 5 5 0 1 0 0-10zM11 1h2v3h-2zM11 20h2v3h-2zM1 11h3v2H1zM20 11h3v2h-3zM4.2 5.6l1.4-1.4 2.1 2.1-1.4 1.4zM16.3 17.7l1.4-1.4 2.1 2.1-1.4 1.4zM4.2 18.4l2.1-2.1 1.4 1.4-2.1 2.1zM16.3 6.3l2.1-2.1 1.4 1.4-2.1 2.1z"
    readonly property string waterDrop: "M12 2C8 7 5 10.5 5 14a7 7 0 0 0 14 0c0-3.5-3-7-7-12z"
    readonly property string snowflake: "M11 2h2v20h-2zM2 11h20v2H2zM4.2 5.6l1.4-1.4 14.2 14.2-1.4 1.4zM4.2 18.4L18.4 4.2l1.4 1.4L5.6 19.8z"
    readonly property string cloud: "M19.4 10A7 7 0 0 0 6.3 8.1 5.5 5.5 0 0 0 6.5 19h12.5a4.5 4.5 0 0 0 .4-9z"
    readonly property string lightning: "M7 2v11h3v9l7-12h-4l4-8z"
    readonly property string car: "M18.9 6c-.2-.6-.8-1-1.4-1h-11c-.7 0-1.2.4-1.4 1L3 12v8c0 .6.4 1 1 1h1c.6 0 1-.4 1-1v-1h12v1c0 .6.4 1 1 1h1c.6 0 1-.4 1-1v-8zM6.5 16a1.5 1.5 0 1 1 0-3 1.5 1.5 0 0 1 0 3zm11 0a1.5 1.5 0 1 1 0-3 1.5 1.5 0 0 1 0 3zM5 11l1.5-4.5h11L19 11z"
    readonly property string person: "M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zm0 2c-2.7 0-8 1.3-8 4v2h16v-2c0-2.7-5.3-4-8-4z"
    readonly property string personAdd: "M15 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM6 10V7H4v3H1v2h3v3h2v-3h3v-2zm9 4c-2.7 0-8 1.3-8 4v2h16v-2c0-2.7-5.3-4-8-4z"
    readonly property string pencil: "M3 17.2V21h3.8L17.8 9.9l-3.7-3.7zM20.7 7a1 1 0 0 0 0-1.4l-2.3-2.3a1 1 0 0 0-1.4 0l-1.8 1.8 3.7 3.7z"
    readonly property string check: "M9 16.2L4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z"
    readonly property string checkCircle: "M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm-2 15l-5-5 1.4-1.4 3.6 3.6 7.6-7.6L19 8z"
    readonly property string download: "M19 9h-4V3H9v6H5l7 7zM5 18v2h14v-2z"
    readonly property string editNote: "M3 10h11v2H3zm0-4h11v2H3zm0 8h7v2H3zm17.6-1.6l-1.4-1.4a1 1 0 0 0-1.4 0L13 16v3h3l4.6-4.6a1 1 0 0 0 0-1.4z"
    readonly property string add: "M19 13h-6v6h-2v-6H5v-2h6V5h2v6h6z"
    readonly property string arrowDropDown: "M7 10l5 5 5-5z"
    readonly property string error: "M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm1 15h-2v-2h2zm0-4h-2V7h2z"
    readonly property string bin: "M6 19a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V7H6zM19 4h-3.5l-1-1h-5l-1 1H5v2h14z"
    readonly property string calendar: "M19 4h-1V2h-2v2H8V2H6v2H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V6a2 2 0 0 0-2-2zm0 16H5V9h14z"
    readonly property string clock: "M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm0 18a8 8 0 1 1 0-16 8 8 0 0 1 0 16zm.5-13H11v6l5.2 3.2.8-1.3-4.5-2.7z"
    readonly property string rocket: "M12 2s-5 3-5 10l-3 3v4l4-2h8l4 2v-4l-3-3c0-7-5-10-5-10zm0 8a2 2 0 1 1 0-4 2 2 0 0 1 0 4z"
    readonly property string stop: "M6 6h12v12H6z"
    readonly property string refresh: "M17.6 6.4A8 8 0 1 0 19.7 14h-2.1a6 6 0 1 1-1.4-6.2L13 11h7V4z"
    readonly property string sync: "M12 4V1L8 5l4 4V6a6 6 0 0 1 5.2 9l1.5 1.5A8 8 0 0 0 12 4zm0 14a6 6 0 0 1-5.2-9L5.3 7.5A8 8 0 0 0 12 20v3l4-4-4-4z"

    // The symbol and colour of a road-condition key; an unknown or missing key is the orange sun.
    function roadCondition(key: string): var {
        if (key === "wet")
            return { icon: waterDrop, color: blueAccent700 }
        if (key === "snow")
            return { icon: snowflake, color: lightBlueAccent }
        return { icon: sun, color: orange }
    }
}
