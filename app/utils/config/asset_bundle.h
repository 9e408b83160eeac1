#pragma once
// The application's assets: the files shipped in the folder beside the app library
// (".env", "assets/..."). The list of paths is read once, so a lookup matches a path exactly.

#include <QSet>
#include <QString>
#include <QUrl>

#include <stdexcept>

namespace morvik {

class AssetNotFound : public std::runtime_error {
 public:
  explicit AssetNotFound(const QString& path);
};

class AssetBundle {
 public:
  explicit AssetBundle(const QString& root);

  // The bundle of this program: data/ beside the executable.
  static const AssetBundle& app();

  bool exists(const QString& path) const { return paths_.contains(path); }
  QByteArray read(const QString& path) const;  // throws AssetNotFound
  QUrl url(const QString& path) const;
  QString root() const { return root_; }

 private:
  QString root_;
  QSet<QString> paths_;
};

// Whether the app's asset list holds exactly that path.
bool assetExists(const QString& path);

}  // namespace morvik
