#pragma once
// The exam-computer station's screens of the gallery, over the sample back-end's exam computer.

class QQmlApplicationEngine;
class QDir;

int shootStationGallery(QQmlApplicationEngine& engine, const QDir& out);
