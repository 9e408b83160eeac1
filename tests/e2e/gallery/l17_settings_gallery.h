#pragma once

class QDir;
class QQmlApplicationEngine;

// The sample learner's cars and companions: the settings, the two pages, the dialogs; the route
// map and the leaving-Austria warning, in light and dark, wide and narrow.
int shootL17SettingsGallery(QQmlApplicationEngine& engine, const QDir& out);
