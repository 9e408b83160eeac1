#pragma once
// The calendars of the gallery: the employee's own calendar by day and by week, the people
// search, a colleague's and a learner's compact calendar, and the learner's calendar export.

class QQmlApplicationEngine;
class QDir;

int shootCalendarGallery(QQmlApplicationEngine& engine, const QDir& out);
