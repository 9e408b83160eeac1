// The sample back-end as a program: serves the fixture routes on 127.0.0.1 until it is stopped.
// Usage: fake-backend [--fixtures routes.json]... [--port N] [--request-log file] [--state-dir
// folder]; a later routes file's routes win. The app's writes are kept in the folder's SQLite
// file across runs, or in memory without one.

#include "calendar_samples.h"
#include "exam_computer_peer.h"
#include "fake_backend.h"
#include "google_endpoint.h"
#include "handoff_phone.h"
#include "lesson_samples.h"
#include "logbook_pdf_renderer.h"
#include "sample_logbook.h"
#include "sample_state.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <stdexcept>

int main(int argc, char* argv[]) {
  // The logbook documents need fonts, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({u"fixtures"_qs, u"Routes file; may be given more than once."_qs, u"file"_qs,
                    QStringLiteral(MORVIK_DEFAULT_FIXTURES)});
  parser.addOption({u"port"_qs, u"Port on 127.0.0.1 (default: a free one)."_qs, u"port"_qs, u"0"_qs});
  parser.addOption({u"request-log"_qs, u"Appends a line per request: method, path, X-Request-ID, X-Request-Retry."_qs,
                    u"file"_qs});
  parser.addOption({u"state-dir"_qs, u"Keeps the app's writes in this folder across runs."_qs, u"folder"_qs});
  parser.process(application);

  std::unique_ptr<morvik::test::SampleStore> store;
  try {
    store = std::make_unique<morvik::test::SampleStore>(parser.value(u"state-dir"_qs));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: %s\n", error.what());
    return 1;
  }
  morvik::test::FakeBackend backend;
  try {
    for (const QString& routes : parser.values(u"fixtures"_qs)) backend.loadFixtures(routes);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: %s\n", error.what());
    return 1;
  }
  if (backend.start(parser.value(u"port"_qs).toUShort()) == 0) {
    std::fprintf(stderr, "fake-backend: cannot listen on 127.0.0.1\n");
    return 1;
  }
  QFile requestLog(parser.value(u"request-log"_qs));
  if (parser.isSet(u"request-log"_qs)) {
    if (!requestLog.open(QIODevice::Append | QIODevice::Text)) {
      std::fprintf(stderr, "fake-backend: cannot write %s\n", qPrintable(requestLog.fileName()));
      return 1;
    }
    QObject::connect(&backend, &morvik::test::FakeBackend::requestReceived,
                     [&requestLog](const morvik::test::RecordedRequest& request) {
                       requestLog.write(request.method + ' ' + request.path.toUtf8() + ' ' +
                                        request.header("X-Request-ID") + ' ' + request.header("X-Request-Retry") + '\n');
                       requestLog.flush();
                     });
  }
  // The phone of the QR sign-in plays the sample learner of the first routes file's folder.
  try {
    morvik::test::addSampleHandoffPhone(backend, QFileInfo(parser.values(u"fixtures"_qs).value(0)).absolutePath());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: no QR sign-in phone: %s\n", error.what());
  }
  // The school's side of the exam-computer channel; its log goes to the standard output.
  try {
    const auto* peer =
        morvik::test::addSampleExamComputer(backend, QFileInfo(parser.values(u"fixtures"_qs).value(0)).absolutePath());
    QObject::connect(peer, &morvik::test::ExamComputerPeer::logged, [](const QString& line) {
      std::printf("exam-computer: %s\n", qPrintable(line));
      std::fflush(stdout);
    });
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: no exam-computer channel: %s\n", error.what());
  }
  // What the app writes changes what the back-end answers afterwards.
  morvik::test::addSampleState(backend, *store, QFileInfo(parser.values(u"fixtures"_qs).value(0)).absolutePath());
  morvik::test::addSampleLogbook(backend, *store);
  morvik::test::addSampleLogbookPdfs(backend);
  // The colleagues' calendars, the learners to search and the learner's calendar feed.
  try {
    morvik::test::addSampleCalendars(backend, QFileInfo(parser.values(u"fixtures"_qs).value(0)).absolutePath());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: no calendars: %s\n", error.what());
  }
  // The lesson pages' attendance, training cards and signature uploads.
  try {
    morvik::test::addSampleLessonHandlers(backend, QFileInfo(parser.values(u"fixtures"_qs).value(0)).absolutePath(), *store);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake-backend: no lesson answers: %s\n", error.what());
  }
  // Google's side of the browser sign-in, for the sample client.
  morvik::test::addSampleGoogleEndpoint(backend);
  std::printf("fake-backend listening on %s\n", qPrintable(backend.baseUrl().toString()));
  std::fflush(stdout);
  return application.exec();
}
