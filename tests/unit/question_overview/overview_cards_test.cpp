// The overview card's boxes, tints and corners.

#include "overview_cards.h"
#include "overview_fixture.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// `revealed` and `selected` hold one value per answer of the question, in the order of the
// answers.
struct BoxCase {
  const char* name;
  std::optional<GivenAnswer> answer;
  std::vector<bool> revealed;
  std::vector<bool> selected;
};

// All cases use question 1, whose first answer is the correct one. The notAnswered case passes a
// selection of {true, true} on purpose: the state overrides it, so nothing is ticked and nothing
// is revealed.
const BoxCase kBoxCases[] = {
    // The solution: the correct answer filled, the other outlined.
    {"no_answer_shows_the_solution", std::nullopt, {true, true}, {true, false}},
    {"not_answered_is_neutral_and_unticked", GivenAnswer{AnswerState::notAnswered, {true, true}}, {false, false},
     {false, false}},
    {"a_wrong_choice_against_the_solution", GivenAnswer{AnswerState::wrong, {false, true}}, {true, true},
     {false, true}},
    // A selection shorter than the answers leaves the rest unticked.
    {"a_short_selection", GivenAnswer{AnswerState::correct, {true}}, {true, true}, {true, false}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it has to stay in the namespace of BoxCase.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, MapTheAnswer) {
  const BoxCase& c = GetParam();
  // Held in a variable for the whole test, because questionById() hands out bare pointers.
  const auto index = overviewIndex();
  const auto boxes =
      buildAnswerBoxWidgets(c.answer ? &*c.answer : nullptr, u"de"_qs, *index->questionById(1), std::nullopt);
  // Stops here on a wrong count, since the loop indexes vectors that hold exactly two values.
  ASSERT_EQ(boxes.size(), 2u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Which answer is correct comes from the catalogue and is the same whatever was given.
    EXPECT_EQ(boxes[i].correct, i == 0);
    EXPECT_EQ(boxes[i].revealed, c.revealed[i]) << i;
    EXPECT_EQ(boxes[i].selected, c.selected[i]) << i;
  }
}

// The case names become parts of test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Overview, Boxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxTexts, SecondLanguageOnlyWhereTheQuestionHasIt) {
  const auto index = overviewIndex();
  const auto both = buildAnswerBoxWidgets(nullptr, u"de"_qs, *index->questionById(1), u"en"_qs);
  EXPECT_EQ(both[0].text, u"de richtig"_qs);
  EXPECT_EQ(both[0].secondaryText, u"en richtig"_qs);
  // Question 5 has no English content.
  const auto germanOnly = buildAnswerBoxWidgets(nullptr, u"de"_qs, *index->questionById(5), u"en"_qs);
  ASSERT_EQ(germanOnly.size(), 2u);
  // A missing second language leaves the text empty but keeps the box.
  EXPECT_EQ(germanOnly[0].secondaryText, QString());
  // Nothing in the language: no boxes.
  EXPECT_TRUE(buildAnswerBoxWidgets(nullptr, u"de"_qs, *index->questionById(6), std::nullopt).empty());
}

TEST(CardTints, ByAnswerState) {
  // No answer and notAnswered both go without a colour; only the opacity, 1 against 0.5, tells
  // them apart.
  EXPECT_EQ(cardTint(nullptr).argb, std::nullopt);
  EXPECT_EQ(cardTint(nullptr).opacity, 1);
  const GivenAnswer correct{AnswerState::correct, {}};
  const GivenAnswer wrong{AnswerState::wrong, {}};
  const GivenAnswer notAnswered{AnswerState::notAnswered, {}};
  // The leading byte is the alpha: 0x20 is 32 of 255, so the tint covers about an eighth.
  EXPECT_EQ(cardTint(&correct).argb, 0x2034C759u);
  EXPECT_EQ(cardTint(&wrong).argb, 0x20FF3B30u);
  EXPECT_EQ(cardTint(&notAnswered).argb, std::nullopt);
  EXPECT_EQ(cardTint(&notAnswered).opacity, 0.5);
}

TEST(ListedAnswers, FollowTheirQuestionsWhateverTheListedOrder) {
  const auto index = overviewIndex();
  V2Question* one = index->questionById(1);
  V2Question* three = index->questionById(3);
  V2Question* four = index->questionById(4);
  const std::vector<GivenAnswer> given = {{AnswerState::correct, {}}, {AnswerState::wrong, {}}};
  // Question 4 has no answer in the result: the others keep theirs instead of moving up.
  const auto answers = listedAnswers({four, three, one}, {one, three}, given);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_FALSE(answers[0]);
  EXPECT_EQ(answers[1]->state, AnswerState::wrong);
  EXPECT_EQ(answers[2]->state, AnswerState::correct);
  // With no answers at all the result is empty, not one blank entry per question, so a caller must
  // check the size before indexing.
  EXPECT_TRUE(listedAnswers({one}, {}, {}).empty());
}

TEST(CardCorners, RoundTheBlockOnly) {
  // The arguments are the card's position and the number of cards. A lone card is both first and
  // last and gets 12 at both ends; in a block of three, the edges that touch another card get 4.
  EXPECT_EQ(cardCorners(0, 1).top, 12);
  EXPECT_EQ(cardCorners(0, 1).bottom, 12);
  EXPECT_EQ(cardCorners(0, 3).bottom, 4);
  EXPECT_EQ(cardCorners(1, 3).top, 4);
  EXPECT_EQ(cardCorners(1, 3).bottom, 4);
  EXPECT_EQ(cardCorners(2, 3).bottom, 12);
}

}  // namespace
}  // namespace morvik
