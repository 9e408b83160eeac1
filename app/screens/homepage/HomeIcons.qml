pragma Singleton
import QtQml
import Nuvra.Widgets

// The drawer's icons by name (24 x 24 path data, holes by the even-odd rule).
QtObject {
    readonly property var paths: ({
        "calendar": "M4 5h16v16H4z M6 10h12v9H6z M7 2h2v3H7z M15 2h2v3h-2z M8 12h4v4H8z",
        "school": "M12 3L1 9l11 6 9-4.9V17h2V9z M5 13v4l7 4 7-4v-4l-7 4z",
        "summary": "M5 2h10l4 4v16H5z M7 4v16h10V7h-3V4z M9 10h6v2H9z M9 14h6v2H9z",
        "examModel": "M3 4h7l2 1 2-1h7v15h-7l-2 1-2-1H3z M5 6v11h6V6z M13 6v11h6V6z",
        "quiz": "M4 6h2v14h14v2H4z M8 2h14v16H8z M10 4v12h10V4z M13 9.5l1.5 1.5 3.5-3.5 1 1-4.5 4.5-2.5-2.5z",
        "search": Icons.search,
        "bookmark": "M6 3h12v18l-6-4-6 4z",
        "bookmarkOutlined": "M6 3h12v18l-6-4-6 4z M8 5v12.3l4-2.7 4 2.7V5z",
        "goal": "M4 20h16v2H4z M5 11h3v8H5z M10.5 6h3v13h-3z M16 14h3v5h-3z"
    })

    function path(name: string): string {
        return paths[name] ?? ""
    }
}
