/*
 * Searches the source tree as plain text for banner names and media addresses, and checks that
 * each has a file or a route behind it. matchesIn() returns every find with the file it came from;
 * the tests check the find and use the file only to say where a missing one was named.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kSourceRoot = QStringLiteral(MORVIK_SOURCE_ROOT);

QString readText(const QString& path) {
  QFile file(path);
  // A file that can't be opened reads as empty text and so adds no matches.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every match of the pattern's first group in the files below the folder, with the file it is in.
QMultiMap<QString, QString> matchesIn(const QString& folder, const QStringList& nameFilters,
                                      const QRegularExpression& pattern) {
  // A multimap, because one name may occur in several files and a failure should list each of
  // them.
  QMultiMap<QString, QString> found;
  QDirIterator files(kSourceRoot + u'/' + folder, nameFilters, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    for (const QRegularExpressionMatch& match : pattern.globalMatch(readText(path))) found.insert(match.captured(1), path);
  }
  return found;
}

}  // namespace

// A banner is named by its stem ("banner_9_time.webp"); the drawing shipped is the stem's SVG.
TEST(ReferencedFiles, EveryBannerTheAppNamesIsShipped) {
  // The name ends at the first character that isn't a lower-case letter or "_", so
  // "banner_9_time.webp" yields "banner_9_time".
  const auto names = matchesIn(QStringLiteral("app"), {"*.qml", "*.cpp", "*.h", "*.js"},
                               QRegularExpression(QStringLiteral(R"(\b([Bb]anner_\d+_[a-z_]+)\b)")));
  // No finds at all would mean that the folder or the pattern no longer fits, and the loop below
  // would pass unnoticed.
  ASSERT_FALSE(names.isEmpty());
  for (auto it = names.cbegin(); it != names.cend(); ++it)
    EXPECT_TRUE(QFileInfo::exists(kSourceRoot + "/app/assets/banner/" + it.key() + ".svg"))
        << it.key().toStdString() << " named in " << it.value().toStdString();
}

TEST(ReferencedFiles, EveryMediaAddressOfTheSampleBackEndIsServed) {
  const QString fixtures = kSourceRoot + "/tests/support/fixtures";
  QSet<QString> served;
  const auto routes = nlohmann::json::parse(readText(fixtures + "/routes.json").toStdString());
  // The routes may be a bare list or sit under "routes" in an object.
  const auto& list = routes.is_object() && routes.contains("routes") ? routes["routes"] : routes;
  for (const auto& route : list) {
    // A route without a body file doesn't count as serving its path.
    if (!route.is_object() || !route.contains("path") || !route.contains("bodyFile")) continue;
    const QString body = QString::fromStdString(route["bodyFile"].get<std::string>());
    EXPECT_TRUE(QFileInfo::exists(fixtures + u'/' + body)) << body.toStdString();
    served.insert(QString::fromStdString(route["path"].get<std::string>()));
  }
  // The address must follow the opening quote directly and is cut before a query or fragment:
  // "/media/a.png?w=2" is looked up as /media/a.png. routes.json lies in this folder too, so its
  // own media paths are checked as well.
  const auto addresses = matchesIn(QStringLiteral("tests/support/fixtures"), {"*.json"},
                                   QRegularExpression(QStringLiteral(R"re("(/media/[^"?#]+)")re")));
  ASSERT_FALSE(addresses.isEmpty());
  for (auto it = addresses.cbegin(); it != addresses.cend(); ++it)
    EXPECT_TRUE(served.contains(it.key())) << it.key().toStdString() << " named in " << it.value().toStdString();
}
