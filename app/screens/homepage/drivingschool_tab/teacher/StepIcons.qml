pragma Singleton
import QtQml

// The education path steps' marks by type key; an unknown type a tick, no type three dots.
QtObject {
    readonly property var glyphs: ({
        "minimum_age": "🎂", "document_hand_in": "📄", "driving_lesson": "🚗", "logbook_Kilometers": "📖",
        "already_owns_licenses": "💳", "course": "🏫", "pre_exam": "❓", "theoretical_exam": "🎓",
        "practical_exam": "🛠", "everything_paid": "💶", "partially_paid": "💶", "receives_license": "🎁"
    })

    function glyph(type: string): string {
        if (type === "")
            return "⋯"
        return glyphs[type] ?? "✓"
    }
}
