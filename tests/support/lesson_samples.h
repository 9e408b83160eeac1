#pragma once
// The sample back-end's side of the lesson pages, kept in the sample store: attendance and
// training-card values made from the request, the signings of lessons, and the picture upload.
// The staff's answers afterwards show them.

#include "fake_backend.h"
#include "sample_store.h"

#include <QString>

namespace morvik::test {

// PUT "/employee/course-lesson/*/student/*": the entry of the path's learner with the sent
// flags; PUT "/employee/student/*/*/training-card/*": a new value with a fresh id, the sent
// amount and the signed-in employee; PATCH ".../signature": the uploaded picture the signer's;
// POST "/user/image": the "file" part kept and its File answered (served under
// "/media/uploads/<id>.png", see addSampleState).
void addSampleLessonHandlers(FakeBackend& backend, const QString& fixturesDir, SampleStore& store);

}  // namespace morvik::test
