#pragma once
// The sample back-end's logbook writes: a drive created or changed from the form's "body", with
// a fresh id or the path's, keeping the stored drive's signatures unless a new one is sent (each
// sent one stored as "/media/signature.png"); cars and companions echoed with their ids.

#include "fake_backend.h"

#include <QString>

namespace morvik::test {

// The stored drives come from fixturesDir's logbook.json.
void addSampleLogbook(FakeBackend& backend, const QString& fixturesDir);

}  // namespace morvik::test
