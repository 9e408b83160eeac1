// The overview's listing over a small two-language catalogue: filters, sorts with pairing, the
// search over texts and labels, and the number searched for put first.

#include "overview_fixture.h"
#include "question_listing.h"

#include "models/v2_language.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// Comparing ids instead of pointers makes a failed order readable in the test output.
std::vector<qint64> idsOf(const std::vector<V2Question*>& questions) {
  std::vector<qint64> ids;
  for (const V2Question* question : questions) ids.push_back(question->id);
  return ids;
}

V2Language language(const char* id) {
  V2Language made;
  made.id = QString::fromLatin1(id);
  return made;
}

// `expected` lists the ids in display order, so a case checks both what is found and how it is
// sorted. An empty list means that nothing matches.
struct ListingCase {
  const char* name;
  QuestionSort sort;
  SwitchedOffFilters off;
  const char* language;
  QString search;
  std::vector<qint64> expected;
};

// Questions 2, 5 and 7 have no entry and count as 0 %.
const std::unordered_map<qint64, double> kPercentages = {{1, 80}, {3, 50}, {4, 20}};

// By number the German list is 1, 2, 5, 12, 99, 120, hence the ids 1, 2, 4, 3, 7, 5. A search for
// "12" leaves 4, 3, 5 in that order, and then question 3, whose number is exactly 12, moves to the
// front. The progress sorts keep question 2 right behind question 1; the points and descending
// number sorts do not, so there 2 can stand before 1.
const ListingCase kCases[] = {
    // Question 6 has no German content and is never listed in German, not even unsearched.
    {"empty_search_by_number", QuestionSort::questionNrAsc, {}, "de", u""_qs, {1, 2, 4, 3, 7, 5}},
    {"english_lists_its_own_contents", QuestionSort::questionNrAsc, {}, "en", u""_qs, {1, 2, 4, 6, 3, 7}},
    // Text "12 km/h" and the labels "Hauptfrage 12", "Hauptfrage 120"; number 12 comes first.
    {"number_first_among_digit_matches", QuestionSort::questionNrAsc, {}, "de", u"12"_qs, {3, 4, 5}},
    {"capitals_find_lower_case", QuestionSort::questionNrAsc, {}, "de", u"KREUZUNG"_qs, {3}},
    {"lower_case_finds_capitals", QuestionSort::questionNrAsc, {}, "de", u"über"_qs, {3}},
    {"umlauts_are_not_folded", QuestionSort::questionNrAsc, {}, "de", u"uber"_qs, {}},
    {"composed_finds_decomposed", QuestionSort::questionNrAsc, {}, "de", u"fähre"_qs, {5}},
    {"decomposed_capitals_find_it_too", QuestionSort::questionNrAsc, {}, "de", u"FA\u0308HRE"_qs, {5}},
    {"leading_space_is_kept", QuestionSort::questionNrAsc, {}, "de", u" welche"_qs, {3}},
    {"leading_space_misses_a_text_start", QuestionSort::questionNrAsc, {}, "de", u" was"_qs, {}},
    {"label_word_lists_additional_questions", QuestionSort::questionNrAsc, {}, "de", u"zusatzfrage"_qs, {2}},
    {"exam_model_in_the_label", QuestionSort::questionNrAsc, {}, "de", u"gw - "_qs, {7}},
    // The older catalogue version first, then by number, the additional question behind its main.
    {"default_by_version_then_number", QuestionSort::defaultSort, {}, "de", u""_qs, {7, 1, 2, 4, 3, 5}},
    // Question 2 (0 %) pulls its main question 1 (80 %) in front of it.
    {"progress_ascending_paired", QuestionSort::progressAsc, {}, "de", u""_qs, {1, 2, 5, 7, 4, 3}},
    {"progress_descending_paired", QuestionSort::progressDesc, {}, "de", u""_qs, {1, 2, 3, 4, 5, 7}},
    // Points: 5, 3, 3, 2, 2 and 1 for the additional question; ties keep the source order.
    {"points_descending_stable", QuestionSort::difficultyDesc, {}, "de", u""_qs, {3, 4, 5, 1, 7, 2}},
    {"points_ascending_stable", QuestionSort::difficultyAsc, {}, "de", u""_qs, {2, 1, 7, 4, 5, 3}},
    {"number_descending", QuestionSort::questionNrDesc, {}, "de", u""_qs, {5, 7, 3, 4, 2, 1}},
    {"hard_switched_off", QuestionSort::questionNrAsc, {QuestionFilter::difficultyHard}, "de", u""_qs, {1, 2, 4, 7, 5}},
    {"easy_and_medium_switched_off", QuestionSort::questionNrAsc,
     {QuestionFilter::difficultyEasy, QuestionFilter::difficultyMedium}, "de", u""_qs, {3}},
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

// The search also looks at labels such as "Hauptfrage 12", so the German texts have to be set up
// before a case runs.
class Listing : public ::testing::TestWithParam<ListingCase> {
  void SetUp() override { initGermanTexts(); }
};

class ListingTest : public ::testing::Test {
  void SetUp() override { initGermanTexts(); }
};

TEST_P(Listing, ListsAsExpected) {
  const ListingCase& c = GetParam();
  const auto index = overviewIndex();
  // With false as the last argument the default sort orders by version and number; true, as used
  // for a result below, keeps the order handed in.
  QuestionListing listing(index, index->questions, false);
  // Needs a name because list() takes the language by pointer.
  const V2Language lang = language(c.language);
  EXPECT_EQ(idsOf(listing.list(c.sort, c.off, kPercentages, &lang, c.search)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Overview, Listing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingTest, ResultListingKeepsTheGivenOrderUnderTheDefaultSortOnly) {
  const auto index = overviewIndex();
  // Question 2 stands before its main question 1 on purpose: the default sort must not pair or
  // reorder a result. Sorted by number, 5, 2, 1, 12 becomes 1, 2, 5, 12, which gives the ids 1, 2,
  // 4, 3.
  std::vector<V2Question*> given = {index->questionById(4), index->questionById(2), index->questionById(1),
                                    index->questionById(3)};
  QuestionListing listing(index, given, true);
  const V2Language de = language("de");
  EXPECT_EQ(idsOf(listing.list(QuestionSort::defaultSort, {}, kPercentages, &de, u""_qs)),
            (std::vector<qint64>{4, 2, 1, 3}));
  EXPECT_EQ(idsOf(listing.list(QuestionSort::questionNrAsc, {}, kPercentages, &de, u""_qs)),
            (std::vector<qint64>{1, 2, 4, 3}));
}

TEST_F(ListingTest, ASearchReusesTheSortedListAndANewSortReplacesIt) {
  const auto index = overviewIndex();
  QuestionListing listing(index, index->questions, false);
  const V2Language de = language("de");
  // This points at the list the listing keeps for itself, so the ids are copied out before a later
  // call can replace it.
  const std::vector<V2Question*>* sorted = &listing.sorted(QuestionSort::progressAsc, {}, kPercentages);
  const std::vector<qint64> before = idsOf(*sorted);
  // Later percentages do not re-sort a kept listing: only its keys do.
  const std::unordered_map<qint64, double> later = {{2, 100}};
  // With these percentages a fresh sort would put questions 3 and 4, now at 0 %, before question
  // 5. The unchanged order below shows that the search ran over the kept list.
  listing.list(QuestionSort::progressAsc, {}, later, &de, u"frage"_qs);
  EXPECT_EQ(idsOf(listing.sorted(QuestionSort::progressAsc, {}, later)), before);
  // A different sort is a different key, so here the list is built anew and the earlier order is
  // gone.
  EXPECT_NE(idsOf(listing.sorted(QuestionSort::progressDesc, {}, later)), before);
  // Without a language there are no contents to show, so the list is empty even for an empty
  // search.
  EXPECT_TRUE(listing.list(QuestionSort::progressAsc, {}, later, nullptr, u""_qs).empty());
}

TEST(WholeInteger, SignAndAsciiDigitsOnly) {
  EXPECT_EQ(wholeInteger(u"12"_qs), 12);
  EXPECT_EQ(wholeInteger(u"+12"_qs), 12);
  EXPECT_EQ(wholeInteger(u"-3"_qs), -3);
  // Spaces are not trimmed, neither in front nor between digits.
  EXPECT_EQ(wholeInteger(u" 12"_qs), std::nullopt);
  EXPECT_EQ(wholeInteger(u"1 2"_qs), std::nullopt);
  // A sign without digits is no number, and like the empty text it gives no value, which differs
  // from 0.
  EXPECT_EQ(wholeInteger(u"+"_qs), std::nullopt);
  EXPECT_EQ(wholeInteger(u""_qs), std::nullopt);
  EXPECT_EQ(wholeInteger(u"١٢"_qs), std::nullopt);  // Arabic-Indic digits are not ASCII
}

}  // namespace
}  // namespace morvik
