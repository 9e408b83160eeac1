#pragma once

class QDir;
class QQmlApplicationEngine;

// The logbook's export dialog per kind, with and without values to tick, and the 1000-km page
// with all, one and none of the school's contacts, in light and dark, wide and narrow.
int shootLogbookExportGallery(QQmlApplicationEngine& engine, const QDir& out);
