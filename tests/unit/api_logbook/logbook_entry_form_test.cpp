// The drive writes with signatures: which parts the form carries, in which order, and that a
// signature no codec reads stops the save before anything is sent.

#include "form_parts.h"
#include "logbook_store_fixture.h"

#include "models/runtime/date_time.h"
#include "provider/api/api_provider_base.h"

#include <QBuffer>
#include <QImage>

#include <nlohmann/json.hpp>

namespace morvik::test {
namespace {

// Encodes a plain blue image in memory. The buffer writes straight into bytes and has to be open
// for writing before save. The size serves as a mark that survives re-encoding.
QByteArray picture(const char* format, QSize size = {12, 6}) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::darkBlue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Called once for the drive to save and again for the expected JSON, so it must give equal values
// each time.
V2LogbookEntryPut formEntryBody() {
  V2LogbookEntryPut body;
  body.startKilometers = 100.0;
  body.endKilometers = 130.5;
  body.carID = QStringLiteral("c1");
  // The * needs a text that parses. With its +01:00 offset this is 07:15 UTC.
  body.date = *DateTime::parse(std::string_view("2026-03-04T08:15:00+01:00"));
  return body;
}

struct FormCase {
  const char* name;
  bool change;  // PATCH of e2 rather than POST of a new drive
  bool companionSigns;
  bool studentSigns;
  QStringList parts;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside FormCase.
void PrintTo(const FormCase& formCase, std::ostream* out) { *out << formCase.name; }

// The flags run change, companion, student, but the expected parts put the student's signature
// before the companion's.
const FormCase kForms[] = {
    {"new_drive_signed_by_the_student", false, false, true, {"body", "signature_student"}},
    {"changed_drive_signed_by_the_companion", true, true, false, {"body", "signature_companion"}},
    {"changed_drive_signed_by_both", true, true, true, {"body", "signature_student", "signature_companion"}},
};

class LogbookEntryForms : public LogbookStoreTest, public ::testing::WithParamInterface<FormCase> {
 protected:
  // The signatures are taken by value so that the coroutine owns them while it is suspended;
  // references could outlive their pictures.
  QCoro::Task<V2LogbookEntry> save(bool change, std::optional<QByteArray> companion,
                                   std::optional<QByteArray> student) {
    const V2LogbookEntryPut body = formEntryBody();
    if (change) co_return co_await store->patchV2StudentLogbookEntryWithSignatures("e2", body, companion, student);
    co_return co_await store->postV2StudentLogbookEntryWithSignatures(body, companion, student);
  }
};

TEST_P(LogbookEntryForms, SendsTheBodyThenTheGivenSignatures) {
  const FormCase& form = GetParam();
  loadLogbook(kLogbook);
  // A changed drive goes to a path below entry, a new one to entry itself, hence two routes.
  backend.addJsonRoute("*", "/v2/student/logbook/entry/**", 200, R"({"id": "e2"})");
  backend.addJsonRoute("POST", "/v2/student/logbook/entry", 200, R"({"id": "e4"})");
  // The companion's pad gives a larger BMP here: every signature goes out as PNG all the same,
  // and each under its own signer's name.
  const QSize companionSize(20, 10), studentSize(12, 6);
  const auto companion = form.companionSigns ? std::optional(picture("BMP", companionSize)) : std::nullopt;
  const auto student = form.studentSigns ? std::optional(picture("PNG")) : std::nullopt;

  runTask(save(form.change, companion, student));

  // An ASSERT, because front() on an empty list is not allowed.
  ASSERT_EQ(backend.requests().size(), 1);
  const RecordedRequest& request = backend.requests().front();
  EXPECT_EQ(request.method, form.change ? "PATCH" : "POST");
  const QList<FormPart> parts = formParts(request);
  ASSERT_EQ(partNames(parts), form.parts);

  // ordered_json keeps the keys as sent, so their order is compared too, while spacing drops out.
  EXPECT_EQ(nlohmann::ordered_json::parse(parts[0].data.toStdString()).dump(), formEntryBody().toJson().dump());
  // Part 0 is the body, so signatures start at 1.
  for (qsizetype i = 1; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i].fileName, "image.png") << parts[i].name.toStdString();
    const QImage sent = QImage::fromData(parts[i].data, "PNG");
    // Data that is not PNG gives a null image of size 0x0, so a BMP passed through unchanged fails
    // here. Swapped signatures fail as well: 12x6 against 20x10.
    EXPECT_EQ(sent.size(), parts[i].name == u"signature_student" ? studentSize : companionSize)
        << parts[i].name.toStdString();
  }
}

// Parameter names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LogbookEntryForms, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// A scribble that no codec reads, beside a good picture or alone, for a new and a changed drive.
TEST_F(LogbookStoreTest, UnreadableSignatureStopsTheSaveBeforeSending) {
  struct Spoiled {
    bool change;
    bool companion;
    bool student;
  };
  loadLogbook(kLogbook);
  const QString before = describeLogbook();
  const QByteArray scribble("not a picture at all");

  // A false flag stands for a good PNG, not for a missing signature, so each attempt has one
  // scribble and one readable picture.
  for (const Spoiled spoiled : {Spoiled{false, false, true}, Spoiled{true, true, false}}) {
    SCOPED_TRACE(spoiled.change ? "changed drive, companion's scribble" : "new drive, student's scribble");
    const std::optional<QByteArray> companion = spoiled.companion ? scribble : picture("PNG");
    const std::optional<QByteArray> student = spoiled.student ? scribble : picture("PNG");
    try {
      if (spoiled.change)
        runTask(store->patchV2StudentLogbookEntryWithSignatures("e2", formEntryBody(), companion, student));
      else
        runTask(store->postV2StudentLogbookEntryWithSignatures(formEntryBody(), companion, student));
      // Reached only when nothing was thrown; the loop still goes on to the next attempt.
      ADD_FAILURE() << "the save succeeded";
    } catch (const ImageDecodeError& failure) {
      EXPECT_STREQ(failure.what(), "Failed to decode image from ByteData");
    }
  }

  // Checked after both attempts, so neither may have sent a request, shown anything, changed the
  // logbook or touched the kilometers.
  EXPECT_TRUE(backend.requests().isEmpty());
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(describeLogbook(), before);
  EXPECT_TRUE(kilometers->calls.isEmpty());
}

}  // namespace
}  // namespace morvik::test
