#pragma once
// The sample back-end remembers what the app writes: the learner's language and goal, answers
// and learning sessions, uploaded pictures; its answers afterwards show them. The fixtures are
// its first state; the store keeps the writes (in memory, or in a folder across runs). The
// logbook's and the lessons' writes are kept by their own handlers in the same store.

#include "fake_backend.h"
#include "sample_store.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace morvik::test {

// The account a request is made for: the id of the learner that "v2/student" answers with the
// request's authorisation, else the authorisation itself.
QString sampleAccountOf(FakeBackend& backend, const RecordedRequest& request);

// The answer of the back-end to a GET of `path` with the request's headers, as JSON (empty when
// it is not a JSON object).
QJsonObject sampleDocument(FakeBackend& backend, const RecordedRequest& request, const QString& path);

// The JSON object of a successful answer, or nothing.
std::optional<QJsonObject> sampleAnswerObject(const ScriptedResponse& response);
// Gives the answer this body, and the validator that goes with it, so that the app's cache tells
// it from an earlier one.
void replaceSampleBody(ScriptedResponse& response, const QByteArray& body);

// A picture kept as uploaded, served under "/media/uploads/<id>.png"; its address there.
QString keepSampleUpload(SampleStore& store, const QString& id, const QByteArray& png);

// The language, goal, answers, sessions and uploads. `fixturesDir` holds the catalogues of the
// languages beside German and English ("question_catalogs_hr.json", …).
void addSampleState(FakeBackend& backend, SampleStore& store, const QString& fixturesDir);

}  // namespace morvik::test
