// The sample back-end tells one consistent story: records point at records that exist, and
// every picture or document they name is served as a real file of its kind.

#include "sample_backend_fixture.h"

#include "models/core/mapped_feature.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <functional>
#include <string>

using namespace morvik::test;

namespace {

// Checks the sample records against each other and against what the back-end serves. The first
// tests collect media addresses from the JSON files, fetch them and compare status, type and
// measurements with the record that named them. The SampleStory tests fetch nothing: they load
// records and look up the ids or paths that one record names in the set built from another. Nested
// data goes through forEachObject, so a check finds its records at any depth, and flat lists go
// through texts, which turns them into sets for lookup.
QJsonObject object(const QString& file) { return fixture(file).object(); }
QJsonArray array(const QString& file) { return fixture(file).array(); }

// Calls visit for every JSON object inside value, value itself included.
void forEachObject(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit) {
  // An object is visited before its members. Strings, numbers, booleans and null match neither
  // branch, which is where the recursion ends.
  if (value.isObject()) {
    visit(value.toObject());
    // Iterating a QJsonObject yields the member values, not the keys.
    for (const QJsonValue& member : value.toObject()) forEachObject(member, visit);
  } else if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) forEachObject(item, visit);
  }
}

// Going through QVariant makes numeric and textual ids comparable: 3999 and "3999" both become
// "3999". Duplicates collapse, and a record without the key adds an empty string.
QSet<QString> texts(const QJsonArray& records, const QString& key) {
  QSet<QString> out;
  for (const QJsonValue& record : records) out << record.toObject().value(key).toVariant().toString();
  return out;
}

struct MediaReference {
  QString file;
  QString address;
  // The whole record is kept so that the test can compare the size, width and height stated beside
  // the address.
  QJsonObject record;
};

// Every record of the fixture files that names a file under "/media/".
QList<MediaReference> mediaReferences() {
  QList<MediaReference> out;
  // Subfolders are not searched, so a fixture has to lie directly in this directory for its
  // addresses to be checked.
  for (const QString& file : fixturesDir().entryList({u"*.json"_qs}, QDir::Files)) {
    const QJsonDocument document = fixture(file);
    forEachObject(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                  [&](const QJsonObject& record) {
                    // A record may use either key, and one that uses both adds two references. A
                    // missing or non-text value reads as an empty string and fails the prefix
                    // test.
                    for (const QString& key : {u"url"_qs, u"file_path"_qs}) {
                      const QString address = record.value(key).toString();
                      if (address.startsWith(u"/media/")) out.append({file, address, record});
                    }
                  });
  }
  return out;
}

TEST_F(SampleBackendTest, EveryMediaAddressIsServedAsARealFileOfItsKind) {
  const QList<MediaReference> references = mediaReferences();
  // Without this the loop below would pass with nothing checked if no address were found.
  ASSERT_FALSE(references.isEmpty());
  for (const MediaReference& reference : references) {
    SCOPED_TRACE(reference.file.toStdString() + ": " + reference.address.toStdString());
    // Drops the leading slash: "/media/a.png" is requested as "media/a.png", the same form as the
    // tile path in the next test.
    const Answer answer = fetch("GET", reference.address.mid(1));
    // Ends the test at the first address that is not served, since the checks of the body would
    // mean nothing after that.
    ASSERT_EQ(answer.status, 200);
    if (reference.record.contains(u"size")) {
      EXPECT_EQ(reference.record.value(u"size").toInt(), answer.body.size());
    }
    if (reference.address.endsWith(u".png")) {
      const QImage picture = QImage::fromData(answer.body, "PNG");
      ASSERT_FALSE(picture.isNull());
      EXPECT_EQ(answer.contentType, "image/png");
      // A picture offered as a file (a resource's download) carries no dimensions.
      if (reference.record.contains(u"width")) {
        // A record that gives a width must give a height as well: a missing height reads as 0 and
        // fails the next line.
        EXPECT_EQ(picture.width(), reference.record.value(u"width").toInt());
        EXPECT_EQ(picture.height(), reference.record.value(u"height").toInt());
      }
    } else if (reference.address.endsWith(u".pdf")) {
      EXPECT_TRUE(answer.body.startsWith("%PDF-"));
    } else {
      // Every extension other than .png and .pdf ends up here, so another kind of media needs a
      // branch of its own above.
      EXPECT_TRUE(answer.body.startsWith("RIFF")) << "a sound file";
    }
  }
}

TEST_F(SampleBackendTest, EveryTileAddressIsServedAsAPngTile) {
  const Answer answer = fetch("GET", u"tiles/17/71154/46063.png"_qs);
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(answer.contentType, "image/png");
  // A body that cannot be decoded gives a null image of size 0 x 0, so this comparison covers both
  // the decoding and the dimensions.
  EXPECT_EQ(QImage::fromData(answer.body, "PNG").size(), QSize(256, 256));
}

TEST(SampleStory, TheLogbookDrivesNameItsOwnCarsAndCompanions) {
  const QJsonObject logbook = object(u"logbook.json"_qs);
  const QSet<QString> cars = texts(logbook.value(u"cars").toArray(), u"id"_qs);
  const QSet<QString> companions = texts(logbook.value(u"companions").toArray(), u"id"_qs);
  const QSet<QString> entries = texts(logbook.value(u"entries").toArray(), u"id"_qs);
  for (const QJsonValue& entry : logbook.value(u"entries").toArray()) {
    // toString does not convert numbers here, so the ids of cars and companions have to be JSON
    // strings in the entries. The entry's id is printed to find the culprit.
    EXPECT_TRUE(cars.contains(entry[u"car_id"].toString())) << entry[u"id"].toString().toStdString();
    EXPECT_TRUE(companions.contains(entry[u"companion_id"].toString())) << entry[u"id"].toString().toStdString();
  }
  // The answers of single writes are records of that same logbook.
  EXPECT_TRUE(cars.contains(object(u"logbook_car.json"_qs).value(u"id").toString()));
  EXPECT_TRUE(companions.contains(object(u"logbook_companion.json"_qs).value(u"id").toString()));
  EXPECT_TRUE(entries.contains(object(u"logbook_entry.json"_qs).value(u"id").toString()));
}

TEST(SampleStory, QuestionsNamedAnywhereAreInTheCatalogueWithGermanAndEnglishContent) {
  QSet<QString> questions;
  const QJsonArray catalogs = array(u"question_catalogs.json"_qs);
  forEachObject(catalogs, [&](const QJsonObject& record) {
    // Leaves out this one object; the walk still goes on into its members, which is how questions
    // nested in a catalogue are reached.
    if (!record.contains(u"question_contents")) return;
    // Kept as decimal text, the form that texts returns, so that both can be compared as sets.
    questions << QString::number(record.value(u"id").toInt());
    QStringList languages;
    for (const QJsonValue& content : record.value(u"question_contents").toArray()) {
      languages << content[u"languageID"].toString();
      const QJsonArray answers = content[u"answers"].toArray();
      // At least one answer per language must be marked correct, so an empty answer list fails
      // too.
      EXPECT_TRUE(
          std::any_of(answers.begin(), answers.end(), [](const QJsonValue& a) { return a[u"correct"].toBool(); }))
          << "question " << record.value(u"id").toInt();
    }
    // Compares lists, not sets: German has to come before English, and neither may be repeated.
    EXPECT_EQ(languages, (QStringList{u"de"_qs, u"en"_qs})) << "question " << record.value(u"id").toInt();
  });
  ASSERT_FALSE(questions.isEmpty());

  // The progress answers one question the catalogue does not hold (one withdrawn since), on purpose.
  QSet<QString> unknown;
  for (const QString& id :
       texts(object(u"question_progress.json"_qs).value(u"question_answers").toArray(), u"questionID"_qs))
    if (!questions.contains(id)) unknown << id;
  // An exact match fails in both directions: when the progress names another unknown question, and
  // when 3999 is added to the catalogue.
  EXPECT_EQ(unknown, QSet<QString>{u"3999"_qs});

  QSet<QString> named;
  forEachObject(catalogs, [&](const QJsonObject& record) {
    // These ids must be JSON numbers, because toInt reads a string as 0.
    for (const QJsonValue& id : record.value(u"question_ids").toArray()) named << QString::number(id.toInt());
  });
  named += texts(object(u"exam_computer_learning_session.json"_qs).value(u"questions").toArray(), u"question_id"_qs);
  for (const QString& id : named) EXPECT_TRUE(questions.contains(id)) << "question " << id.toStdString();
}

// An exam draws a part's count of questions from the part's topics, and the points by
// difficulty add up to the exam's question count.
TEST(SampleStory, ExamModelsCanBeDrawnFromTheirTopics) {
  forEachObject(array(u"question_catalogs.json"_qs), [](const QJsonObject& record) {
    if (!record.contains(u"exam_model_parts")) return;
    SCOPED_TRACE("exam model " + std::to_string(record.value(u"id").toInt()));
    int partCounts = 0;
    for (const QJsonValue& part : record.value(u"exam_model_parts").toArray()) {
      int questions = 0;
      for (const QJsonValue& topic : part[u"topics"].toArray()) {
        for (const QJsonValue& question : topic[u"questions"].toArray()) {
          // The topic's id is stated twice, by the topic and by each question under it, and the
          // two must agree.
          EXPECT_EQ(question[u"topic_id"].toInt(), topic[u"id"].toInt());
          ++questions;
        }
      }
      // The topics may hold more than is drawn: a part with a count of 10 passes with 12 questions
      // and fails with 9.
      EXPECT_LE(part[u"count"].toInt(), questions);
      partCounts += part[u"count"].toInt();
    }
    int byDifficulty = 0;
    for (const QJsonValue& count : record.value(u"difficulty_question_count").toObject()) byDifficulty += count.toInt();
    EXPECT_EQ(byDifficulty, partCounts);
  });
}

TEST(SampleStory, TheSchoolListsOnlyFeaturePathsTheAppKnows) {
  QStringList known;
  for (const MappedFeature& feature : MappedFeature::catalogue()) known << feature.path.toString();
  const QJsonArray listed = object(u"student.json"_qs)[u"driving_school"][u"features"].toArray();
  // An empty list would let the loop below pass without a single comparison.
  ASSERT_FALSE(listed.isEmpty());
  for (const QJsonValue& path : listed) EXPECT_TRUE(known.contains(path.toString())) << path.toString().toStdString();
  // The school is stored in both fixtures and compared member by member, so an edit to one must be
  // repeated in the other.
  EXPECT_EQ(object(u"exam_computer.json"_qs)[u"driving_school"], object(u"student.json"_qs)[u"driving_school"]);
}

TEST(SampleStory, NotificationsBelongToTheLearnersTopics) {
  const QSet<QString> topics = texts(object(u"student.json"_qs).value(u"notification_topics").toArray(), u"topic"_qs);
  // Checked by itself because the loop below compares only topics that some notification uses.
  EXPECT_TRUE(topics.contains(u"learn_reminder"_qs));
  for (const QJsonValue& notification : array(u"notifications.json"_qs)) {
    EXPECT_TRUE(topics.contains(notification[u"notification_topic"].toString()));
  }
}

}  // namespace
