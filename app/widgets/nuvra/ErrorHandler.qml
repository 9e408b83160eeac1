import QtQml

// A caller's own answer to an error response with one status: handler(root, body) runs in place
// of the error dialog. The filter is kept for callers; the status alone decides the match.
QtObject {
    property int statusCode
    property var handler: null
    property var filter: (body) => true
}
