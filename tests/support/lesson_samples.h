#pragma once
// The sample back-end's side of the lesson pages: attendance and training-card answers made from
// the request, and the picture upload, which keeps the PNG and serves it.

#include "fake_backend.h"

#include <QString>

namespace morvik::test {

// PUT "/employee/course-lesson/*/student/*": the entry of the path's learner with the sent
// flags; PUT "/employee/student/*/*/training-card/*": a new value with a fresh id, the sent
// amount and the signed-in employee; POST "/user/image": the "file" part kept, its File answered,
// and GET "/media/uploads/<id>.png" serving it.
void addSampleLessonHandlers(FakeBackend& backend, const QString& fixturesDir);

}  // namespace morvik::test
