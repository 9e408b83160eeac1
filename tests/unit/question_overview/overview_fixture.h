#pragma once
// A small two-language catalogue for the overview: German and English contents, one main
// question with its additional question, the numbers 12 and 120, a question without English
// and one without German, an "ä" written decomposed, and a second catalogue of an older
// version.

#include "provider/learning/catalog_index.h"

#include <QByteArray>

#include <memory>

namespace morvik::test {

QByteArray overviewCatalogsJson();
std::shared_ptr<const CatalogIndex> overviewIndex();
// The text lookup in German, without tables: the labels read as their source texts.
void initGermanTexts();

}  // namespace morvik::test
