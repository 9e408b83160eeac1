#pragma once
// The learner's choice among the versions of a catalogue.

#include "models/v2_question_catalog.h"
#include "models/v2_question_catalog_version.h"

// The version the learner studies: the first one marked, or none.
const V2QuestionCatalogVersion* selectedVersion(const V2QuestionCatalog& catalog);

// Marks the chosen version and unmarks the catalogue's others; false when the catalogue has no
// version with that id (then nothing changes).
bool selectVersion(V2QuestionCatalog& catalog, qint64 versionID);
