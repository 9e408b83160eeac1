#pragma once
// What the picture views ask of C++: the sources of cached network pictures, map tiles,
// BlurHash placeholders and pictures read from files, the common alternation beat, and the
// inputs of a picture record.

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class NetworkImages : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Reading it starts the process's beat.
  Q_PROPERTY(bool alternation READ alternation NOTIFY alternationChanged)

 public:
  // Not default-constructible: Qt 6.4 would then build the singleton without create().
  explicit NetworkImages(QObject* parent);
  // Registers the picture sources with the engine the views run in.
  static NetworkImages* create(QQmlEngine* engine, QJSEngine*);
  static void addImageProviders(QQmlEngine& engine);
  // Opens the picture and tile caches' indexes, which tighten the cache folders to the user
  // alone; after the first frame, which needs neither.
  static void openCacheIndexes();

  bool alternation() const;

  Q_INVOKABLE QUrl source(const QString& address) const;
  Q_INVOKABLE QUrl tileSource(const QString& address) const;
  // An empty address for no hash.
  Q_INVOKABLE QUrl blurHashSource(const QString& hash) const;
  // A file or resource picture read by its suffix (local_picture.h); any other source
  // unchanged.
  Q_INVOKABLE QUrl localSource(const QUrl& picture) const;
  // {url, width, height, blurHash} records in, the view's inputs out: address,
  // alternatingAddress, blurHash, aspectRatio (absent keys for none).
  Q_INVOKABLE QVariantMap ofImage(const QVariantMap& image, const QVariantMap& alternating = {}) const;

 signals:
  void alternationChanged();
};

}  // namespace morvik
