#include "gallery_signature_pad.h"

#include "signature_pad_stand_in.h"
#include "utils/networking/websockets/signopad.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSslCertificate>

#include <cmath>

namespace gallery {

morvik::test::SignaturePadStandIn& signaturePad() {
  static morvik::test::SignaturePadStandIn* const pad = [] {
    const QString fixtures = QStringLiteral(GALLERY_FIXTURES_DIR);
    auto* standIn = new morvik::test::SignaturePadStandIn(
        fixtures, morvik::test::SignaturePadStandIn::Certificate::Trusted, QCoreApplication::instance());
    if (standIn->start() == 0) qWarning("gallery: the stand-in signature pad could not listen");
    standIn->setConnectedPads(std::nullopt);
    // A stroke across the pad, streamed when a signing starts.
    QList<QPointF> stroke;
    // Gives 41 points from x = 80 to x = 480 in steps of 10, waving between about y = 320 and y =
    // 400.
    for (int i = 0; i <= 40; ++i) stroke.append(QPointF(80 + i * 10, 360 + 40 * std::sin(i / 4.0)));
    standIn->setStartPoints(stroke);
    const QUrl address = standIn->url();
    const QList<QSslCertificate> authority =
        QSslCertificate::fromPath(morvik::test::SignaturePadStandIn::caFile(fixtures));
    // The address and certificates are captured by value, because the client may ask for its
    // settings after this initializer has returned.
    morvik::net::Signopad::setInstanceSettings(
        [address, authority] { return morvik::net::SignopadSettings{address, authority}; });
    return standIn;
  }();
  return *pad;
}

void reportPads(bool connected) {
  signaturePad().setConnectedPads(connected ? std::optional<QJsonValue>(QJsonArray{QJsonObject{{u"type"_qs, u"HID"_qs}}})
                                            : std::nullopt);
}

}  // namespace gallery
