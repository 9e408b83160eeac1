#pragma once
// The sample back-end as scripts/run starts it: every route of the fixture files, on 127.0.0.1.

#include "fake_backend.h"
#include "logbook_pdf_renderer.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace morvik::test {

struct Answer {
  int status = 0;
  QByteArray contentType;
  QByteArray body;
};

inline QDir fixturesDir() { return QDir(QStringLiteral(SAMPLE_FIXTURES_DIR)); }

// The parsed JSON of one fixture file; a test failure when it cannot be read.
inline QJsonDocument fixture(const QString& name) {
  QFile file(fixturesDir().filePath(name));
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << name.toStdString();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    ADD_FAILURE() << name.toStdString() << ": " << error.errorString().toStdString();
  }
  return document;
}

class SampleBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(backend.loadFixtures(fixturesDir().filePath(u"routes.json"_qs)));
    ASSERT_NO_THROW(addSampleLogbookPdfs(backend));
    ASSERT_NE(backend.start(), 0);
  }

  // Writes carry a JSON body, as the client sends them; the sample back-end does not read it.
  Answer fetch(const QByteArray& verb, const QString& path) {
    QNetworkRequest request(backend.baseUrl().resolved(QUrl(path)));
    const bool write = verb != "GET";
    if (write) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return runTask(send(request, verb, write ? QByteArray("{}") : QByteArray()));
  }

  FakeBackend backend;

 private:
  QCoro::Task<Answer> send(QNetworkRequest request, QByteArray verb, QByteArray body) {
    std::unique_ptr<QNetworkReply> reply(network_.sendCustomRequest(request, verb, body));
    co_await reply.get();
    co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                     reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
  }

  QNetworkAccessManager network_;
};

}  // namespace morvik::test
