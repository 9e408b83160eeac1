/*
 * Turns an image target into an article link, a video or a picture. The part before the first '#'
 * is parsed as a URL, and its scheme is tested before the path's ending, so a "help" target ending
 * in ".mp4" still gives an article. A picture takes its layout from the query and ends with either
 * an address or the failed mark.
 */
#include "markdown_image_target.h"

#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace {

// The query's items, decoded once; a key given twice has its last value.
class QueryValues {
 public:
  explicit QueryValues(const QUrl& url) : items_(QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {}
  QString operator()(QStringView key) const {
    for (auto item = items_.crbegin(); item != items_.crend(); ++item)
      if (item->first == key) return item->second;
    return {};
  }

 private:
  QList<std::pair<QString, QString>> items_;
};

// A box size in logical pixels; anything but a positive number is ignored.
std::optional<double> boxSize(const QueryValues& query, QStringView key) {
  const QString text = query(key);
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

PictureAlign alignOf(const QString& value) {
  const QString lower = value.toLower();
  if (lower == u"left") return PictureAlign::left;
  if (lower == u"right") return PictureAlign::right;
  return PictureAlign::center;
}

MarkdownArticleLink articleLink(const QUrl& url) {
  QString id = url.host() + url.path();
  return {id.remove(QStringLiteral(".md"))};
}

MarkdownPicture picture(const QUrl& url, const AssetLookup& assetExists) {
  const QueryValues query(url);
  MarkdownPicture picture;
  picture.align = alignOf(query(u"align"));
  picture.width = boxSize(query, u"width");
  picture.height = boxSize(query, u"height");
  picture.clickable = query(u"clickable").toLower() != u"false";
  const QString scheme = url.scheme();
  if (scheme == u"assets") {
    // Only a path of the app's own asset list is read, so "assets://../x" leads nowhere.
    QString path = url.host() + u'/' + url.path();
    picture.address = path.replace(QStringLiteral("//"), QStringLiteral("/"));
    picture.fromAssets = true;
    picture.failed = !assetExists(picture.address);
  } else if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) {
    picture.address = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded);
  } else {
    picture.failed = true;
  }
  // A failed picture is not clickable, whatever the query asks for.
  if (picture.failed) picture.clickable = false;
  return picture;
}

}  // namespace

MarkdownImage dispatchMarkdownImage(const QString& target, const QString& altText, const AssetLookup& assetExists) {
  // Without a '#', indexOf() gives -1, and left(-1) returns the whole target.
  const QString beforeFragment = target.left(target.indexOf(u'#'));
  const QUrl url(beforeFragment, QUrl::TolerantMode);
  if (url.scheme() == u"help") return articleLink(url);
  if (url.path().endsWith(u".mp4", Qt::CaseInsensitive)) return MarkdownVideo{altText, target};
  return picture(url, assetExists);
}
