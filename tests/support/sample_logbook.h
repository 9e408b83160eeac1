#pragma once
// The sample back-end's logbook writes, kept: a drive created or changed from the form's "body",
// with a fresh id or the path's, keeping the stored drive's signatures unless a new one is sent
// (each sent one kept as uploaded); cars and companions as sent with their ids; deletions. The
// learner's logbook answers with them.

#include "fake_backend.h"
#include "sample_store.h"

namespace morvik::test {

void addSampleLogbook(FakeBackend& backend, SampleStore& store);

}  // namespace morvik::test
