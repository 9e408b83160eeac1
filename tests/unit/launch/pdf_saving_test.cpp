// Saving a PDF through fakes of the save-as dialog and the launcher, and the window's dialog
// bridge taking asks in turn.

#include "pdf_saving.h"
#include "run_task.h"
#include "widgets/nuvra/save_file_dialog_bridge.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace morvik {
namespace {

using test::runTask;

// Answers at once with a preset place, where an unset one means that the user cancelled. Each ask
// is kept as name and type joined by a blank.
class FakeSaveDialog : public SaveFileDialog {
 public:
  QCoro::Task<std::optional<QString>> askSavePlace(QString suggestedName, QString mimeType) override {
    asked << suggestedName + u' ' + mimeType;
    // Thrown inside a coroutine, so it reaches the caller when the task is awaited, not at the
    // call.
    if (throws) throw std::runtime_error("dialog broke");
    co_return std::optional<QString>(place);
  }
  QStringList asked;
  std::optional<QString> place;
  bool throws = false;
};

class FakeLauncher : public UrlLauncher {
 public:
  bool openUrl(const QUrl& url) override {
    opened << url;
    return opens;
  }
  QList<QUrl> opened;
  bool opens = true;
};

class PdfSavingTest : public ::testing::Test {
 protected:
  // Runs the whole save to its end, so a test can look at the file and the launcher right after it
  // returns.
  PdfSaveOutcome save(std::optional<QByteArray> bytes, const QString& name = u"Fahrtenbuch"_qs) {
    return runTask(downloadAndSavePdf(std::move(bytes), name, &dialog, &launcher));
  }
  // The marker text tells a file that cannot be opened from one that is empty.
  QByteArray saved(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir folder;
  FakeSaveDialog dialog;
  FakeLauncher launcher;
};

// An ending already there is recognised in either case and kept as typed, so Blatt.PDF gains no
// second one. Line breaks and tabs are replaced like the path characters, while umlauts, blanks
// and & stay.
TEST(PdfNames, UnsafeCharactersBecomeUnderscoresAndOnePdfEnding) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Fahrtenbuch (gesamt - 01.02.2027) von Lena Muster", u"Fahrtenbuch (gesamt - 01.02.2027) von Lena Muster.pdf"},
      {u"Blatt.pdf", u"Blatt.pdf"},
      {u"Blatt.PDF", u"Blatt.PDF"},
      {u"a/b\\c:d*e?f\"g<h>i|j", u"a_b_c_d_e_f_g_h_i_j.pdf"},
      {u"Zeile\nzwei\t", u"Zeile_zwei_.pdf"},
      {u"Grün & Söhne", u"Grün & Söhne.pdf"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(suggestedPdfName(QString::fromUtf16(name)), QString::fromUtf16(expected)) << QString::fromUtf16(name).toStdString();
}

// Ten companions make a long name: it is cut after a whole character, its ending kept, under 200
// bytes; a typed place lies in the folder unless it is a whole path, and keeps ".pdf".
TEST(PdfNames, LongNamesAreCutAndTypedPlacesKeepTheirEnding) {
  QString companions;
  // Each round adds 36 characters but 40 bytes in UTF-8, so ten rounds make 400 bytes, and a limit
  // counted in characters would let too much through.
  for (int i = 0; i < 10; ++i) companions += u"Großmütterchen Bärbel-Österreicher, "_qs;
  const QString name = suggestedPdfName(u"Fahrtenbuch ("_qs + companions + u" - 17.12.2026) von Lena Muster"_qs);
  EXPECT_LE(name.toUtf8().size(), kMaxFileNameBytes);
  // A UTF-8 character takes at most four bytes, so cutting before one that no longer fits leaves
  // at most three bytes unused.
  EXPECT_GT(name.toUtf8().size(), kMaxFileNameBytes - 4);
  EXPECT_TRUE(name.startsWith(u"Fahrtenbuch (Großmütterchen"_qs));
  EXPECT_TRUE(name.endsWith(u".pdf"_qs));
  // The cut falls among the one-byte letters, so the limit is met exactly. The emoji take four
  // bytes each but two UTF-16 units, which shows that bytes are counted.
  EXPECT_EQ(cappedFileName(u"😀😀😀"_qs + QString(200, u'x'), u".pdf"_qs).toUtf8().size(), kMaxFileNameBytes);

  const struct {
    // Typed places are trimmed and their .. parts resolved before the ending is looked at. An
    // empty one stays the bare folder and gains no ending.
    const char16_t* typed;
    const char* mime;
    const char16_t* place;
  } cases[] = {
      {u"Plan", "application/pdf", u"/docs/Plan.pdf"},
      {u"  Plan.PDF ", "application/pdf", u"/docs/Plan.PDF"},
      {u"/tmp/x/Plan", "application/pdf", u"/tmp/x/Plan.pdf"},
      {u"sub/../Plan.pdf", "application/pdf", u"/docs/Plan.pdf"},
      {u"notiz.txt", "text/plain", u"/docs/notiz.txt"},
      {u"", "application/pdf", u"/docs/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(savePlaceOf(QString::fromUtf16(c.typed), u"/docs"_qs, QString::fromLatin1(c.mime)), QString::fromUtf16(c.place))
        << QString::fromUtf16(c.typed).toStdString();
  // A leading ~ stands for the home folder and not for a name inside /docs.
  EXPECT_TRUE(savePlaceOf(u"~/Plan"_qs, u"/docs"_qs, u"application/pdf"_qs).startsWith(QDir::homePath()));
}

TEST_F(PdfSavingTest, SavesUnderTheChosenPathOrFileAddressAndOpensTheFile) {
  const QString path = folder.filePath(u"buch.pdf"_qs);
  // The dialog may hand back a plain path or a file: address, and both must lead to the same file.
  for (const QString& place : {path, QUrl::fromLocalFile(path).toString()}) {
    dialog.place = place;
    EXPECT_EQ(save(QByteArray("%PDF-1.4 x")), PdfSaveOutcome::saved);
    EXPECT_EQ(saved(path), QByteArray("%PDF-1.4 x"));
    ASSERT_FALSE(launcher.opened.isEmpty());
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(path));
    // Without this the second pass could read the file that the first one wrote.
    QFile::remove(path);
  }
  // The name was given without an ending, so the dialog is already offered the finished PDF name.
  EXPECT_EQ(dialog.asked.first(), u"Fahrtenbuch.pdf application/pdf"_qs);

  // A file no program opens stays saved.
  launcher.opens = false;
  dialog.place = path;
  // The outcome tells whether the file was written; the launcher's refusal does not change it.
  EXPECT_EQ(save(QByteArray("%PDF")), PdfSaveOutcome::saved);
  EXPECT_EQ(saved(path), QByteArray("%PDF"));
}

TEST_F(PdfSavingTest, CancelsFailuresAndMissingBytesEndWithoutThrowing) {
  dialog.place = std::nullopt;
  EXPECT_EQ(save(QByteArray("%PDF")), PdfSaveOutcome::cancelled);
  EXPECT_TRUE(launcher.opened.isEmpty());

  // An exception from the dialog ends as the outcome failed and does not reach the caller.
  dialog.throws = true;
  EXPECT_EQ(save(QByteArray("%PDF")), PdfSaveOutcome::failed);
  dialog.throws = false;

  // The folder does not exist and is not created, so writing fails and nothing is opened.
  dialog.place = folder.filePath(u"missing-folder/buch.pdf"_qs);
  EXPECT_EQ(save(QByteArray("%PDF")), PdfSaveOutcome::failed);
  EXPECT_TRUE(launcher.opened.isEmpty());

  const qsizetype asks = dialog.asked.size();
  EXPECT_EQ(save(std::nullopt), PdfSaveOutcome::failed);
  EXPECT_EQ(dialog.asked.size(), asks);  // nothing to offer: no dialog
}

// The second ask has to wait until the first is answered, because an answer carries no sign of
// which ask it belongs to.
TEST(SaveFileDialogBridge, TwoAsksAtOnceAreAnsweredInTurn) {
  SaveFileDialogBridge bridge;
  QStringList asked;
  QObject::connect(&bridge, &SaveFileDialogBridge::asked, [&](const QString& name, const QString&) { asked << name; });
  std::optional<QString> first;
  std::optional<QString> second;
  // The bridge is captured in the lambda object, not in the coroutine's frame, so ask has to
  // outlive the tasks it starts.
  auto ask = [&bridge](QString name, std::optional<QString>* into) -> QCoro::Task<> {
    *into = co_await bridge.askSavePlace(std::move(name), u"application/pdf"_qs);
  };
  // Sleeps between checks so that the event loop can run and the bridge can move on to its next
  // ask.
  auto asks = [&](qsizetype count) -> QCoro::Task<> {
    while (asked.size() < count) co_await QCoro::sleepFor(std::chrono::milliseconds(1));
  };
  auto both = [&]() -> QCoro::Task<> {
    // QCoro tasks start running when they are called, so both asks are pending before the first
    // answer is given.
    auto a = ask(u"a.pdf"_qs, &first);
    auto b = ask(u"b.pdf"_qs, &second);
    co_await asks(1);
    bridge.answer(u"/tmp/a.pdf"_qs);
    co_await std::move(a);
    EXPECT_EQ(first, u"/tmp/a.pdf"_qs);  // the first answer went to the first ask alone
    co_await asks(2);
    EXPECT_EQ(asked, (QStringList{u"a.pdf"_qs, u"b.pdf"_qs}));
    // An empty answer means cancelled and arrives as std::nullopt.
    bridge.answer(QString());
    co_await std::move(b);
  };
  runTask(both());
  EXPECT_EQ(second, std::nullopt);
}

}  // namespace
}  // namespace morvik
