#pragma once
// The question screen of the gallery: its four arrangements over the sample catalogue, open,
// with an answer ticked and checked.

class QQmlApplicationEngine;
class QDir;

int shootQuestionGallery(QQmlApplicationEngine& engine, const QDir& out);
