#pragma once
// Seeded synthetic question catalogues, shaped like the catalogue answer the app reads on every
// start: versions, difficulties, custom topics and exam models whose parts list topics with their
// questions, every question in each language with its answers. Texts are in their language's letters
// (umlauts, ß, č ć đ š ž) with the escapes a real answer holds. The same seed gives the same bytes.

#include <QByteArray>

#include <cstdint>

struct CatalogueFixtureShape {
  int questions = 2000;  // distinct questions over all catalogues
  int languages = 4;     // contents per question, from de, en, hr, sl
  std::uint64_t seed = 7;
};

// A JSON array of catalogues. Basic topics are listed under every exam model of their catalogue,
// so a question appears under several exam models, as in the real answer.
QByteArray makeCatalogueFixture(const CatalogueFixtureShape& shape);
