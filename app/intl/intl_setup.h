#pragma once

class QQmlEngine;

// Sets the localisation up for the application: creates the one language state (on the first
// call), chooses the system's language, installs the translator, and re-evaluates every text of
// `engine` in place on each announced language. Call it before the first view is built.
void initLocalization(QQmlEngine& engine);
