import QtQuick

// The scope of a destination's page: the pages below it find their destination through
// Destinations.of. A scope with another destination object counts as another destination.
Item {
    // { key, label, labelTranslated }
    property var destination: null
    readonly property bool isDestinationProvider: destination !== null
}
