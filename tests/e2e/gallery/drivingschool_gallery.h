#pragma once

class QDir;
class QQmlApplicationEngine;

// The driving-school tab of the sample learner: loading, failed, its four sub-tabs, the four
// appointment pages and a curriculum's page, in light and dark, wide and narrow.
int shootDrivingSchoolGallery(QQmlApplicationEngine& engine, const QDir& out);
