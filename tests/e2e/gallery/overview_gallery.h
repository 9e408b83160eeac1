#pragma once

class QDir;
class QQmlApplicationEngine;

// The question overview's pages over the sample back-end, in light and dark, wide and narrow.
int shootOverviewGallery(QQmlApplicationEngine& engine, const QDir& out);
