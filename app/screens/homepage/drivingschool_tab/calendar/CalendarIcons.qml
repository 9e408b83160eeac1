pragma Singleton
import QtQml

// The calendars' icons (24 x 24 path data, holes by the even-odd rule).
QtObject {
    readonly property string book: "M6 2h12a2 2 0 0 1 2 2v16a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2z M6 4v16h12V4h-2v7l-2.5-1.5L11 11V4z"
    readonly property string school: "M12 3L1 9l11 6 9-4.9V17h2V9z M5 13v4l7 4 7-4v-4l-7 4z"
    readonly property string question: "M11 18h2v2h-2z M12 4a4 4 0 0 0-4 4h2a2 2 0 1 1 2 2c-1.1 0-1 .9-1 1v3h2v-2.2A4 4 0 0 0 12 4z"
    readonly property string event: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M13 13h4v4h-4z"
    readonly property string clock: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M12 4a8 8 0 1 1 0 16 8 8 0 1 1 0-16z M11 7h2v5.4l3.5 2.1-1 1.7L11 13.5z"
    readonly property string place: "M12 2a7 7 0 0 0-7 7c0 5.2 7 13 7 13s7-7.8 7-13a7 7 0 0 0-7-7z M12 6.5a2.5 2.5 0 1 1 0 5 2.5 2.5 0 1 1 0-5z"
    readonly property string today: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M8 12h4v4H8z"
    readonly property string week: "M3 5h18v14H3z M5 7v10h2V7z M9 7v10h2V7z M13 7v10h2V7z M17 7v10h2V7z"
    readonly property string day: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z"
    readonly property string refresh: "M17.6 6.4A8 8 0 1 0 19.7 14h-2.1a6 6 0 1 1-1.4-6.2L13 11h7V4z"
    readonly property string dropDown: "M7 10l5 5 5-5z"
    readonly property string pencil: "M3 17.2V21h3.8l11-11-3.8-3.8z M20.7 7a1 1 0 0 0 0-1.4l-2.3-2.3a1 1 0 0 0-1.4 0l-1.8 1.8 3.8 3.8z"
}
