// Texts of read records live in the blocks of their read, and a text set by code in a block of its
// own; each text keeps its block, so it outlives its record, its list and the bytes it was read from.
#include "models/node.h"
#include "models/plain.h"
#include "models/runtime/model_read_error.h"
#include "models/runtime/text_arena.h"

#include <QByteArray>
#include <QLatin1StringView>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

// Names of every length up to past the size a read gives one text in a shared block, with
// escapes, letters of two to four bytes and, where `asciiOnly`, every letter beyond ASCII escaped.
std::vector<QString> names(int count) {
  std::vector<QString> out;
  for (int i = 0; i < count; ++i) {
    QString name = QStringLiteral("Frage %1: Vorrang für „Fußgänger“ \"%1\"\n🚗 ").arg(i);
    name += QString(i % 97 == 0 ? 20'000 : i % 13, QChar(u'a' + i % 26));
    out.push_back(i % 5 == 0 ? QString() : name);
  }
  return out;
}

QByteArray nodeList(const std::vector<QString>& names, bool asciiOnly) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < names.size(); ++i)
    list.push_back({{"id", i}, {"name", names[i].toStdString()}});
  return QByteArray::fromStdString(list.dump(-1, ' ', asciiOnly));
}

TEST(TextStorage, TextsOutliveTheirRecordsAndTheirDocument) {
  const std::vector<QString> expected = names(600);  // some 400 KB: many blocks
  for (const bool asciiOnly : {false, true}) {
    std::vector<models::Text> kept;
    std::vector<QString> converted;
    {
      QByteArray document = nodeList(expected, asciiOnly);
      std::vector<Node> nodes = Node::parseListText(document);
      ASSERT_EQ(nodes.size(), expected.size());
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].name, expected[i]) << i;
        kept.push_back(nodes[i].name);
        converted.push_back(nodes[i].name);
      }
      document.fill('x');
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(kept[i], expected[i]) << i;
      EXPECT_EQ(converted[i], expected[i]) << i;
    }
  }
}

// Texts copied from UTF-8 (as the Markdown parse copies its blocks' texts) share the arena's
// blocks and outlive it and the bytes they were copied from.
TEST(TextStorage, TextsCopiedIntoAnArenaOutliveIt) {
  const std::vector<QString> expected = names(600);
  std::vector<models::Text> kept;
  {
    std::vector<QByteArray> sources;
    for (const QString& name : expected) sources.push_back(name.toUtf8());
    models::TextArena arena(1024);  // a bound far too small: later texts still get room
    for (QByteArray& source : sources) {
      kept.push_back(arena.fromUtf8({source.constData(), std::size_t(source.size())}));
      source.fill('x');
    }
  }
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(kept[i], expected[i]) << i;
  const std::vector<models::Text> copies = kept;
  kept.clear();
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(copies[i].toString(), expected[i]) << i;
}

TEST(TextStorage, AFailedReadKeepsNoneOfItsTexts) {
  QByteArray document = nodeList(names(300), false);
  document.insert(document.size() - 1, R"(,{"id": 1, "name": "\q"})");
  EXPECT_THROW(Node::parseListText(document), ModelReadError);
}

TEST(TextStorage, TextsSetByCode) {
  Plain plain;
  EXPECT_TRUE(plain.id.isEmpty());
  EXPECT_TRUE(plain.id.toString().isNull());
  plain.id = QStringLiteral("Straße 🚗");
  const models::Text copy = plain.id;
  const Plain clone = plain.clone();
  plain.id = QStringLiteral("other");
  EXPECT_EQ(copy, QStringLiteral("Straße 🚗"));
  EXPECT_EQ(copy, u"Straße 🚗");
  EXPECT_EQ(copy, "Straße 🚗");
  EXPECT_EQ(clone.id, copy);
  EXPECT_NE(plain.id, copy);
  EXPECT_EQ(plain.id, QLatin1StringView("other"));
  EXPECT_EQ(QStringLiteral("other"), plain.id);
  EXPECT_EQ(copy.toString().size(), 9);  // UTF-16 units, as QString counts them
  EXPECT_EQ(copy.utf8(), "Straße 🚗");
  EXPECT_EQ(clone.toJson()["id"], "Straße 🚗");
  plain.upperId = QStringLiteral("upper");
  EXPECT_EQ(plain.upperId.value_or(models::Text()), "upper");
  plain.id.clear();
  EXPECT_TRUE(plain.id.isEmpty());
}

// A leading byte order mark is dropped, one further in kept.
TEST(TextStorage, AnAppendedTextIsConvertedAsToStringConvertsIt) {
  const QString texts[] = {u"Autobahn"_qs,
                           u"Überlandfahrt „Fußgänger“"_qs,
                           u"🚗 Kelvin \u212A, \u0130"_qs,
                           u"\uFEFFmit Kennung"_qs,
                           u"mitten \uFEFF drin"_qs,
                           u"\uFFFE\uFFFF \U0010FFFF"_qs,
                           u"\uFEFF"_qs,
                           QString()};
  for (const QString& text : texts) {
    QString appended = u"Fahrlektion ("_qs;
    models::Text(text).appendTo(appended);
    EXPECT_EQ(appended, u"Fahrlektion ("_qs + models::Text(text).toString()) << text.toStdString();
  }
}

}  // namespace
