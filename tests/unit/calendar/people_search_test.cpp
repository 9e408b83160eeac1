/*
 * Checks the filter over the loaded colleagues and the paging of students through StudentPages. A
 * load starts with restart or next, which hands out a request number, and ends with apply or fail
 * for that number. The number lets a late reply to a replaced query be told from the current one.
 */
#include "people_search.h"

#include "models/employee.h"

#include <gtest/gtest.h>

using namespace morvik;

namespace {

// Ids are the prefix and the index, so rows from different replies can be told apart: "kl" gives
// kl0, kl1, kl2.
std::vector<PersonRow> people(int count, const char* prefix = "s") {
  std::vector<PersonRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back({QString::fromLatin1(prefix) + QString::number(i), u"Name"_qs, {}, true});
  return rows;
}

}  // namespace

TEST(PeopleSearchTest, AQueryKeepsColleaguesByFullNameInAnyCase) {
  const std::vector<PersonRow> colleagues = {{u"1"_qs, u"Johanna Berg"_qs, {}, true},
                                             {u"2"_qs, u"Stefan Mustermayr"_qs, {}, false},
                                             {u"3"_qs, u"Anni Hofer"_qs, {}, true}};
  // The query matches inside a word as well: "Johanna" and "Anni" both hold "ann".
  EXPECT_EQ(matchingColleagues(colleagues, u"ANN"_qs).size(), 2u);
  EXPECT_EQ(matchingColleagues(colleagues, u"a b"_qs).size(), 1u);  // over the space between the names
  EXPECT_EQ(matchingColleagues(colleagues, {}).size(), 3u);
  Employee employee;
  employee.firstname = u"Katharina"_qs;
  employee.surname = u"Beispielhofer"_qs;
  EXPECT_EQ(personRow(employee).name, u"Katharina Beispielhofer"_qs);
  EXPECT_EQ(personRow(employee).picture, u""_qs);
}

TEST(PeopleSearchTest, AnOlderReplyArrivingLastChangesNothing) {
  StudentPages pages;
  const int first = pages.restart(u"k"_qs);
  const int second = pages.restart(u"kl"_qs);
  EXPECT_TRUE(pages.apply(second, people(3, "kl")));
  // The second restart made the first number stale, so its 50 rows are dropped.
  EXPECT_FALSE(pages.apply(first, people(50, "k")));
  ASSERT_EQ(pages.students().size(), 3u);
  EXPECT_EQ(pages.students()[0].id, u"kl0"_qs);
  EXPECT_FALSE(pages.loading());
}

TEST(PeopleSearchTest, FullPagesPageOnAShortPageStops) {
  StudentPages pages;
  // Exactly kStudentsPageSize rows count as a full page, which lets next ask for more.
  EXPECT_TRUE(pages.apply(pages.restart({}), people(kStudentsPageSize)));
  const int next = pages.next();
  ASSERT_GE(next, 0);
  EXPECT_EQ(pages.offsetOf(next), kStudentsPageSize);
  EXPECT_EQ(pages.next(), -1);  // one page load at a time
  // These 20 rows must stay fewer than kStudentsPageSize, because a shorter page is what ends
  // paging.
  EXPECT_TRUE(pages.apply(next, people(20, "p")));
  EXPECT_EQ(pages.students().size(), size_t(kStudentsPageSize + 20));
  EXPECT_EQ(pages.next(), -1);  // the short page was the last
  // A new query pages again from 0 and replaces the list.
  const int fresh = pages.restart(u"x"_qs);
  EXPECT_EQ(pages.offsetOf(fresh), 0);
  EXPECT_TRUE(pages.apply(fresh, people(2, "x")));
  EXPECT_EQ(pages.students().size(), 2u);
}

TEST(PeopleSearchTest, AFailedPageLetsPagingTryAgain) {
  StudentPages pages;
  pages.apply(pages.restart({}), people(kStudentsPageSize));
  const int next = pages.next();
  // Failing ends the load but keeps the rows, so the following next may ask again.
  pages.fail(next);
  EXPECT_FALSE(pages.loading());
  EXPECT_EQ(pages.students().size(), size_t(kStudentsPageSize));
  EXPECT_GE(pages.next(), 0);
}
