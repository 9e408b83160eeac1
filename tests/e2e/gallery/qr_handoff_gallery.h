#pragma once

class QDir;
class QQmlApplicationEngine;

// The ticket page's QR handoff card in its three states and the scanner over a camera frame.
int shootQrHandoffGallery(QQmlApplicationEngine& engine, const QDir& out);
