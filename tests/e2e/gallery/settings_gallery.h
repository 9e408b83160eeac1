#pragma once
// The settings tab of the gallery: the list, the user page, the own QR code, the settings pages
// and their dialogs for the sample back-end's learner.

class QQmlApplicationEngine;
class QDir;

int shootSettingsGallery(QQmlApplicationEngine& engine, const QDir& out);
