#pragma once
// The sample back-end's logbook documents: the four PDF routes answered from the learner's logbook
// and record, with the request's choice applied (cars, companions, segment types or a date
// range). A4 landscape, one embedded face, the table's header on every page, no row split.

#include "fake_backend.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrlQuery>

class V2Logbook;
class V2Student;

namespace morvik::test {

enum class LogbookPdfKind { range, listType, companion, car };

struct LogbookPdfRequest {
  LogbookPdfKind kind = LogbookPdfKind::range;
  QUrlQuery query;
  QDate created;  // the creation date printed in the heading
};

// Needs a QGuiApplication (fonts). Throws std::runtime_error when the face cannot be loaded.
QByteArray renderLogbookPdf(const V2Logbook& logbook, const V2Student& student, const LogbookPdfRequest& request);

// The four routes, from the learner's logbook and record as the back-end answers them.
void addSampleLogbookPdfs(FakeBackend& backend);

}  // namespace morvik::test
