/*
 * Checks how a purchase's education data turns into display texts and into one flat list of rows.
 * The first test feeds single values to the text functions and single steps to stepToValidate. The
 * second builds a whole purchase with invoices and paths and reads the rows by index, so a change
 * in row order breaks the later expectations too. Records are made as JSON and go through the
 * models' own reader, so the tests also depend on the JSON key names.
 */
#include "education_overview.h"

#include "models/education_path_step.h"
#include "models/purchase.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace morvik;
using nlohmann::ordered_json;

namespace {

template <class T>
T overviewRecord(const ordered_json& json) {
  return T::fromJsonText(models::JsonText(json.dump()));
}

ordered_json step(int number, const char* type, bool done, ordered_json extra = ordered_json::object()) {
  ordered_json value = {{"id", "st" + std::to_string(number)},
                        {"number", number},
                        {"designation", "Schritt " + std::to_string(number)},
                        {"manually_checked", done},
                        {"edges", {{"education_path_step_type", {{"type", type}}}}}};
  // The merge is recursive for objects: an extra "edges" with required_steps joins the step type
  // already there instead of replacing it. A null in extra would remove its key.
  value.merge_patch(extra);
  return value;
}

}  // namespace

TEST(EducationOverviewTest, AgeHoursAndStepValues) {
  EXPECT_EQ(ageText(17, 0), u"17 Jahre"_qs);
  EXPECT_EQ(ageText(1, 6), u"1 Jahr 6 Monate"_qs);
  EXPECT_EQ(ageText(0, 1), u"1 Monat"_qs);
  EXPECT_EQ(ageText(std::nullopt, std::nullopt), u"?"_qs);
  // Minutes become hours with a decimal comma: 90 / 60 gives 1,5 and 120 gives 2 without decimals.
  EXPECT_EQ(hoursText(90), u"1,5"_qs);
  EXPECT_EQ(hoursText(120), u"2"_qs);
  EXPECT_EQ(hoursText(std::nullopt), u"0"_qs);
  EXPECT_EQ(stepToValidate(overviewRecord<EducationPathStep>(step(1, "course", false, {{"course_lesson_amount", 90}}))), u"1,5h"_qs);
  EXPECT_EQ(stepToValidate(overviewRecord<EducationPathStep>(step(1, "minimum_age", false, {{"minimum_age_years", 17}}))),
            u"17 Jahre"_qs);
  EXPECT_EQ(stepToValidate(overviewRecord<EducationPathStep>(step(1, "driving_lesson", false))), u""_qs);
}

TEST(EducationOverviewTest, OpenInvoicesStandBeforeEachDefinitionAndRequiredStepsDecideTheColour) {
  const ordered_json steps = {step(1, "document_hand_in", true), step(2, "course", false),
                              step(3, "practical_exam", false,
                                   {{"edges", {{"required_steps", {{{"number", 2}}}}}}}),
                              step(4, "theoretical_exam", false, {{"edges", {{"required_steps", {{{"number", 1}}}}}}})};
  const ordered_json path = {{"name", "Klasse B"},
                             {"edges", {{"education_path_definitions", {{{"edges", {{"education_path_steps", steps}}}}}}}}};
  const Purchase purchase = overviewRecord<Purchase>(
      {{"edges",
        {{"invoices",
          {{{"invoice_number", "R-1"}, {"paid_amount", 1234.5}, {"total_price_gross", 2000}},
           {{"invoice_number", "R-2"}, {"paid_amount", 100}, {"total_price_gross", 100}}}},
         {"purchase_offerings", {{{"edges", {{"offering", {{"edges", {{"education_paths", {path, path}}}}}}}}}}}}}});
  // The same path stands twice in the offering, so rows 0 to 6 repeat as rows 7 to 13. R-2 is paid
  // in full, 100 of 100, and gets no row.
  const std::vector<EducationOverviewRow> rows = educationOverviewRows(purchase);
  QStringList kinds;
  for (const EducationOverviewRow& row : rows) kinds << row.kind;
  EXPECT_EQ(kinds.join(u' '), u"invoices invoice path step step step step invoices invoice path step step step step"_qs);
  EXPECT_EQ(rows[1].title, u"R-1"_qs);
  EXPECT_EQ(rows[1].subtitle, u" - € 1 234,50 / € 2 000,00"_qs);
  // Rows 3 to 6 are steps 1 to 4 of the first path.
  EXPECT_TRUE(rows[3].done);
  EXPECT_TRUE(rows[4].reachable);   // requires nothing
  EXPECT_FALSE(rows[5].reachable);  // requires step 2, not done
  EXPECT_TRUE(rows[6].reachable);   // requires step 1, done
}
