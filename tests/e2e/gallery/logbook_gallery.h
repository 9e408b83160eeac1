#pragma once

class QDir;
class QQmlApplicationEngine;

// The logbook of the sample learner: the tab, the drive editor new, with its errors and locked,
// and its date and time pickers, in light and dark, wide and narrow.
int shootLogbookGallery(QQmlApplicationEngine& engine, const QDir& out);
