#include "fixture_dates.h"

#include "models/runtime/date_time.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace morvik::test {

namespace {

// A date-time text ("2026-12-17T14:00:00.000Z", any offset or none), and the key of a person's
// birthday just before a value, which is no event of the story.
const QRegularExpression kDateTimeText(QStringLiteral(R"re("(\d{4}-\d{2}-\d{2}T[0-9:.]+(?:Z|[+-]\d{2}:?\d{2})?)")re"));
const QRegularExpression kBirthdayKeyBefore(QStringLiteral(R"re("[^"]*birth[^"]*"\s*:\s*$)re"),
                                            QRegularExpression::CaseInsensitiveOption);

QString moved(const QString& text, qint64 days) {
  const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!date.isValid()) return text;
  // A lesson at 16:00 stays at 16:00 on the day it moves to, summer or winter.
  const QDateTime local = date.toLocalTime().addDays(days);
  switch (date.timeSpec()) {
    case Qt::UTC: return local.toUTC().toString(Qt::ISODateWithMs);
    case Qt::OffsetFromUTC: return local.toOffsetFromUtc(date.offsetFromUtc()).toString(Qt::ISODateWithMs);
    default: return local.toString(Qt::ISODateWithMs);
  }
}

}  // namespace

QDate storyDay() { return QDate(2026, 12, 17); }

void runAtStoryMoment() {
  const qint64 start = QDateTime(storyDay(), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch() * 1000;
  auto running = std::make_shared<QElapsedTimer>();
  running->start();
  DateTime::setClock([start, running] { return start + running->nsecsElapsed() / 1000; });
}

qint64 daysSinceStoryDay() { return storyDay().daysTo(DateTime::now().date()); }

// The text is rewritten where the dates stand, so that everything else (numbers, key order) is
// served as written.
QByteArray shiftedDates(const QByteArray& json, qint64 days) {
  QJsonParseError error;
  QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) throw std::runtime_error(error.errorString().toStdString());
  if (days == 0) return json;
  const QString text = QString::fromUtf8(json);
  QString out;
  out.reserve(text.size());
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : kDateTimeText.globalMatch(text)) {
    const qsizetype before = std::max<qsizetype>(copied, match.capturedStart() - 64);
    if (kBirthdayKeyBefore.match(QStringView(text).sliced(before, match.capturedStart() - before)).hasMatch()) continue;
    out += QStringView(text).sliced(copied, match.capturedStart(1) - copied);
    out += moved(match.captured(1), days);
    copied = match.capturedEnd(1);
  }
  out += QStringView(text).sliced(copied);
  return out.toUtf8();
}

QByteArray readStoryFixture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return shiftedDates(file.readAll(), daysSinceStoryDay());
}

}  // namespace morvik::test
