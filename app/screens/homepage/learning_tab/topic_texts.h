#pragma once
// The two texts of a topic card: its short title and "n Fragen - B".

#include <QString>

#include <optional>

namespace morvik {

// The designation after its first "-", without the abbreviation at its end and without
// leading digits: "1 - Vorrang B" with "B" gives "Vorrang".
QString generateTitle(const std::optional<QString>& designation, const std::optional<QString>& abbreviation);

// "24 Fragen - B"; without an exam model (no abbreviation) only "24 Fragen".
QString generateExamModelDesignation(qsizetype questionCount, const std::optional<QString>& abbreviation);

}  // namespace morvik
