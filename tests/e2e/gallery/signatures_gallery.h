#pragma once
// The signature views of the gallery: the cards (read-only, editable, missing, legacy, the
// lesson signer's), the pad's mirror while a signing streams, and both drawing screens with a
// signature drawn by mouse, one also asking before it leaves unsaved.

class QQmlApplicationEngine;
class QDir;

int shootSignaturesGallery(QQmlApplicationEngine& engine, const QDir& out);
