#pragma once

class QDir;
class QQmlApplicationEngine;

// The module pages of the sample learner: the module page with its "Unterlagen", the topic page
// searched, a resource's file list and a text by sections, in light and dark, wide and narrow.
int shootModuleGallery(QQmlApplicationEngine& engine, const QDir& out);
