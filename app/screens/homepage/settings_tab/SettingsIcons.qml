pragma Singleton
import QtQml

// The settings list's icons by name (24 x 24 path data, holes by the even-odd rule).
QtObject {
    readonly property var paths: ({
        "contact_phone": "M2 4h20v16H2z M4 6v12h16V6z M9 8a2 2 0 1 1 0 4 2 2 0 1 1 0-4z M5 16c0-2 2-3 4-3s4 1 4 3z M14 9h5v1.5h-5z M14 12h5v1.5h-5z",
        "place": "M12 2a7 7 0 0 0-7 7c0 5 7 13 7 13s7-8 7-13a7 7 0 0 0-7-7z M12 6.5a2.5 2.5 0 1 1 0 5 2.5 2.5 0 1 1 0-5z",
        "ballot": "M4 3h16v18H4z M6 5v14h12V5z M8 7h3v3H8z M13 8h3v1.5h-3z M8 14h3v3H8z M13 15h3v1.5h-3z",
        "language": "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M12 4c-1.2 1.6-2 3.6-2.3 6h4.6C14 7.6 13.2 5.6 12 4z M4.2 10h3.5c.2-2.2.8-4.2 1.8-5.6A8 8 0 0 0 4.2 10z M16.3 10h3.5a8 8 0 0 0-5.3-5.6c1 1.4 1.6 3.4 1.8 5.6z M4.2 14a8 8 0 0 0 5.3 5.6c-1-1.4-1.6-3.4-1.8-5.6z M9.7 14c.3 2.4 1.1 4.4 2.3 6 1.2-1.6 2-3.6 2.3-6z M16.3 14c-.2 2.2-.8 4.2-1.8 5.6a8 8 0 0 0 5.3-5.6z",
        "notifications_outlined": "M12 2a1.5 1.5 0 0 1 1.5 1.5v.7A6 6 0 0 1 18 10v6l2 2v1H4v-1l2-2v-6a6 6 0 0 1 4.5-5.8v-.7A1.5 1.5 0 0 1 12 2z M12 6a4 4 0 0 0-4 4v7h8v-7a4 4 0 0 0-4-4z M10 20h4a2 2 0 0 1-4 0z",
        "question_answer": "M2 3h14v10H6l-4 4z M4 5v7.2L5.2 11H14V5z M8 15h10l4 4V7h-4v2h2v5.2L18.8 13H8z",
        "brightness_medium": "M12 1l3.3 3.3H20v4.7l3.3 3.3-3.3 3.3v4.7h-4.7L12 23.6l-3.3-3.3H4v-4.7L.7 12 4 8.7V4h4.7z M12 6v12a6 6 0 0 0 0-12z",
        "feedback": "M3 3h18v14H7l-4 4z M11 6h2v5h-2z M11 12.5h2v2h-2z",
        "mail": "M2 5h20v14H2z M4 7.5V17h16V7.5l-8 5z M5 7l7 4.4L19 7z",
        "help": "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M11 16h2v2h-2z M12 6a3.5 3.5 0 0 0-3.5 3.5h2a1.5 1.5 0 1 1 3 0c0 1.5-2.5 1.6-2.5 4h2c0-1.7 2.5-2 2.5-4A3.5 3.5 0 0 0 12 6z",
        "privacy_tip": "M12 1l9 4v6c0 5.5-3.8 10.7-9 12-5.2-1.3-9-6.5-9-12V5z M11 7h2v2h-2z M11 11h2v6h-2z",
        "bug_report": "M8 6.5A4 4 0 0 1 16 6.5h-8z M6 9h12v6a6 6 0 0 1-12 0z M11 11h2v6h-2z M2 11h4v2H2z M18 11h4v2h-4z M3 17h3.5v2H3z M17.5 17H21v2h-3.5z",
        "logout_outlined": "M4 3h9v2H6v14h7v2H4z M16 7l5 5-5 5-1.4-1.4 2.6-2.6H9v-2h8.2l-2.6-2.6z",
        "qr_code": "M3 3h8v8H3z M5 5v4h4V5z M13 3h8v8h-8z M15 5v4h4V5z M3 13h8v8H3z M5 15v4h4v-4z M13 13h3v3h-3z M18 13h3v3h-3z M13 18h3v3h-3z M16 16h2v2h-2z M18 18h3v3h-3z",
        "ticket": "M2 5h20v5a2 2 0 0 0 0 4v5H2v-5a2 2 0 0 0 0-4z M4 7v1.5a4 4 0 0 1 0 7V17h16v-1.5a4 4 0 0 1 0-7V7z",
        "delete": "M9 3h6l1 1h4v2H4V4h4z M5 7h14l-1 14H6z M7.2 9l.7 10h8.2l.7-10z",
        "chevron_right": "M9.4 6L8 7.4l4.6 4.6L8 16.6 9.4 18l6-6z",
        "expand": "M7.4 8.6L12 13.2l4.6-4.6L18 10l-6 6-6-6z"
    })

    function path(name: string): string {
        return paths[name] ?? ""
    }
}
