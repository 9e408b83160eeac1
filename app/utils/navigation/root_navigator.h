#pragma once
// The navigator of the root view, with the route generator and the route observer; the root
// view attaches it to NuvraApp::navigatorKey() when it starts it.

namespace morvik {

class Navigator;

Navigator& rootNavigator();

}  // namespace morvik
