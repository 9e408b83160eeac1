#include "network_images.h"

#include "alternation_beat.h"
#include "image_cache_manager.h"
#include "map_preview.h"
#include "network_image_inputs.h"
#include "network_image_provider.h"

#include <QQmlEngine>

namespace morvik {

namespace {

// An empty map means no picture. A missing size becomes 0, which pictureAspectRatio counts as 1,
// and an empty hash is not stored.
std::optional<V2Image> imageRecord(const QVariantMap& map) {
  if (map.isEmpty()) return std::nullopt;
  V2Image image;
  image.url = map.value(QStringLiteral("url")).toString();
  image.width = map.value(QStringLiteral("width")).toInt();
  image.height = map.value(QStringLiteral("height")).toInt();
  if (const QString hash = map.value(QStringLiteral("blurHash")).toString(); !hash.isEmpty()) image.blurHash = hash;
  return image;
}

}  // namespace

NetworkImages::NetworkImages(QObject* parent) : QObject(parent) {
  connect(&AlternationBeat::instance(), &AlternationBeat::valueChanged, this, &NetworkImages::alternationChanged);
}

NetworkImages* NetworkImages::create(QQmlEngine* engine, QJSEngine*) {
  addImageProviders(*engine);
  return new NetworkImages(nullptr);
}

void NetworkImages::addImageProviders(QQmlEngine& engine) {
  // The network entry stands for all four, so a second call on the same engine changes nothing.
  // The engine owns the providers added below.
  if (engine.imageProvider(QStringLiteral("network"))) return;
  engine.addImageProvider(QStringLiteral("network"),
                          new NetworkImageProvider([]() -> images::ImageCacheManager& { return images::ImageCacheManager::instance(); }));
  engine.addImageProvider(QStringLiteral("tile"),
                          new NetworkImageProvider(tileCache));
  engine.addImageProvider(QStringLiteral("blurhash"), new BlurHashImageProvider);
  engine.addImageProvider(QStringLiteral("local"), new LocalPictureProvider);
}

void NetworkImages::openCacheIndexes() {
  images::ImageCacheManager::instance().openIndex();
  tileCache().openIndex();
}

bool NetworkImages::alternation() const {
  AlternationBeat& beat = AlternationBeat::instance();
  beat.start();
  return beat.value();
}

QUrl NetworkImages::source(const QString& address) const {
  return QUrl(QStringLiteral("image://network/") + NetworkImageProvider::encodeId(address));
}

QUrl NetworkImages::tileSource(const QString& address) const {
  return QUrl(QStringLiteral("image://tile/") + NetworkImageProvider::encodeId(address));
}

QUrl NetworkImages::blurHashSource(const QString& hash) const {
  if (hash.isEmpty()) return {};
  return QUrl(QStringLiteral("image://blurhash/") + NetworkImageProvider::encodeId(hash));
}

QUrl NetworkImages::localSource(const QUrl& picture) const {
  if (!picture.isLocalFile() && picture.scheme() != u"qrc") return picture;
  // The whole URL is packed, scheme included, because the provider needs it to tell a file from a
  // resource.
  return QUrl(QStringLiteral("image://local/") + NetworkImageProvider::encodeId(picture.toString()));
}

QVariantMap NetworkImages::ofImage(const QVariantMap& image, const QVariantMap& alternating) const {
  const auto picture = imageRecord(image);
  const auto second = imageRecord(alternating);
  // A 1600 x 900 record gives an aspectRatio of about 1.78; without a record the address key is
  // still there, but empty.
  const NetworkImageInputs inputs = networkImageInputsOf(picture ? &*picture : nullptr, second ? &*second : nullptr);
  QVariantMap result{{QStringLiteral("address"), inputs.address}};
  if (inputs.alternatingAddress) result.insert(QStringLiteral("alternatingAddress"), *inputs.alternatingAddress);
  if (inputs.blurHash) result.insert(QStringLiteral("blurHash"), *inputs.blurHash);
  if (inputs.aspectRatio) result.insert(QStringLiteral("aspectRatio"), *inputs.aspectRatio);
  return result;
}

}  // namespace morvik

#include "moc_network_images.cpp"
