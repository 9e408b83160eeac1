#pragma once
// The exam screens of the gallery: selection and results over the sample back-end's catalogue.

class QQmlApplicationEngine;
class QDir;

int shootExamGallery(QQmlApplicationEngine& engine, const QDir& out);
