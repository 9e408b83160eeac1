#pragma once
// The label of a question wherever it is shown: "B - Hauptfrage 12 - 3 Punkte".

#include "provider/learning/catalog_index.h"

#include "models/v2_language.h"

#include <QString>

#include <vector>

namespace morvik {

QString getQuestionNumber(const V2Question& question, const CatalogIndex& index, const V2Language* language,
                          const V2ExamModel* examModel = nullptr);

struct DifficultyType {
  qint64 id = 0;
  QString label;
};

// Easy, medium and hard, labelled in the current language.
std::vector<DifficultyType> buildDifficulties();

}  // namespace morvik
