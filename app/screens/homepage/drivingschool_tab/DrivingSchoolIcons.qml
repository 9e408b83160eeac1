pragma Singleton
import QtQml

// The driving-school pages' icons (24 x 24 path data, holes by the even-odd rule).
QtObject {
    readonly property string calendarExport: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M11 11h2v4h2l-3 3-3-3h2z"
    readonly property string phone: "M6.6 10.8a15.1 15.1 0 0 0 6.6 6.6l2.2-2.2a1 1 0 0 1 1-.25 11.4 11.4 0 0 0 3.6.57 1 1 0 0 1 1 1V20a1 1 0 0 1-1 1A17 17 0 0 1 3 4a1 1 0 0 1 1-1h3.5a1 1 0 0 1 1 1c0 1.25.2 2.45.57 3.57a1 1 0 0 1-.25 1z"
    readonly property string cloudOff: "M3.3 2.3 2 3.6l2.8 2.8A6 6 0 0 0 6 18h11.4l2 2 1.3-1.3z M19.4 10A7.5 7.5 0 0 0 8.7 5.4l10.9 10.9A3.5 3.5 0 0 0 19.4 10z"
    readonly property string refresh: "M17.65 6.35A8 8 0 1 0 19.73 14h-2.08A6 6 0 1 1 12 6c1.66 0 3.14.69 4.22 1.78L13 11h7V4z"
    readonly property string calendarMonth: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M7 12h2v2H7z M11 12h2v2h-2z M15 12h2v2h-2z M7 16h2v2H7z M11 16h2v2h-2z"
    readonly property string emptyCircle: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M12 4a8 8 0 1 1 0 16 8 8 0 1 1 0-16z"
    readonly property string arrowDown: "M11 4h2v12l5.5-5.5 1.4 1.4L12 19.8l-7.9-7.9 1.4-1.4L11 16z"
    readonly property string plus: "M11 5h2v6h6v2h-6v6h-2v-6H5v-2h6z"
    readonly property string book: "M6 2h12a2 2 0 0 1 2 2v16a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2z M6 4v16h12V4h-2v7l-2.5-1.5L11 11V4z"
    readonly property string calendar: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z"
    readonly property string event: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M12 13h5v5h-5z"
    readonly property string eventBusy: "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M9.3 11.9l1.4-1.4 1.3 1.3 1.3-1.3 1.4 1.4-1.3 1.3 1.3 1.3-1.4 1.4-1.3-1.3-1.3 1.3-1.4-1.4 1.3-1.3z"
    readonly property string clock: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M12 4a8 8 0 1 1 0 16 8 8 0 1 1 0-16z M11 7h2v5l4 2.4-1 1.7-5-3z"
    readonly property string person: "M12 4a4 4 0 1 1 0 8 4 4 0 1 1 0-8z M4 20c0-3 4-5 8-5s8 2 8 5v1H4z"
    readonly property string car: "M5 11l1.5-4.5h11L19 11v7h-2v-2H7v2H5z M7 12a1.5 1.5 0 1 0 0 3 1.5 1.5 0 1 0 0-3z M17 12a1.5 1.5 0 1 0 0 3 1.5 1.5 0 1 0 0-3z M7.3 8.5 6.7 10.5h10.6l-.6-2z"
    readonly property string pin: "M12 2a7 7 0 0 1 7 7c0 5-7 13-7 13S5 14 5 9a7 7 0 0 1 7-7z M12 6.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 1 0 0-5z"
    readonly property string licenseClass: "M3 5h18v14H3z M5 7v10h14V7z M7 9h4v4H7z M13 9h4v2h-4z M13 12h4v2h-4z"
    readonly property string warning: "M12 2 1 21h22z M11 9h2v6h-2z M11 16.5h2v2h-2z"
    readonly property string error: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M11 7h2v6h-2z M11 15h2v2h-2z"
    readonly property string checkCircle: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M10 14.2l-3.1-3.1-1.4 1.4 4.5 4.5 8.5-8.5-1.4-1.4z"
    readonly property string forward: "M8.6 5.4 10 4l8 8-8 8-1.4-1.4 6.6-6.6z"
    readonly property string mail: "M3 5h18v14H3z M5 8v9h14V8l-7 4.5z M6 7l6 4 6-4z"
    readonly property string starFilled: "M12 2.5l2.9 6.3 6.9.6-5.2 4.6 1.6 6.8L12 17.3l-6.2 3.5 1.6-6.8-5.2-4.6 6.9-.6z"
    readonly property string starHalf: "M12 2.5l2.9 6.3 6.9.6-5.2 4.6 1.6 6.8L12 17.3l-6.2 3.5 1.6-6.8-5.2-4.6 6.9-.6z M12 6.9v8.1l3.6 2.1-.9-4 3.1-2.7-4.1-.4z"
    readonly property string starOutline: "M12 2.5l2.9 6.3 6.9.6-5.2 4.6 1.6 6.8L12 17.3l-6.2 3.5 1.6-6.8-5.2-4.6 6.9-.6z M12 6.9l-1.6 3.6-4.1.4 3.1 2.7-.9 4 3.5-2.1 3.5 2.1-.9-4 3.1-2.7-4.1-.4z"
}
