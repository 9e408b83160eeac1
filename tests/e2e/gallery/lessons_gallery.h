#pragma once
// The employee's lesson pages of the gallery: today's course lesson (also scrolled), its
// attendance scanner before and after a learner's code, today's driving lesson (also scrolled
// and with the teacher signing on the pad) and the training card's controls.

class QQmlApplicationEngine;
class QDir;

int shootLessonsGallery(QQmlApplicationEngine& engine, const QDir& out);
