/*
 * Checks the chips field, whose text holds one special character for a chip and ordinary
 * characters for typed text. Edits go in through the controller as a whole new text with a cursor;
 * the state compares chip characters with its values and reports shorter lists and typed text to
 * its owner. The tests read both the controller's text and those reports. Values and text can part
 * ways, because there are only sixteen chip characters.
 */
#include "chips_input_state.h"

#include <gtest/gtest.h>

namespace {

// Position 0 is U+FFF0 and position 15 is U+FFFF, the last 16-bit value, so a position above 15
// has no character.
QString chip(int position) { return QString(QChar(static_cast<char16_t>(0xFFF0 + position))); }

// A field over some values that records what it reports, as its owner would.
struct Field {
  // The list is wrapped in a QVariant so that append adds one entry for a report; a bare list
  // would be appended value by value. Both callbacks capture this, so a Field has to stay where it
  // was built.
  explicit Field(QVariantList values)
      : state(std::move(values), [this](const QVariantList& values) { changes.append(QVariant(values)); },
              [this](const QString& text) { texts.append(text); }) {}

  void edit(const QString& text, int cursor) { state.controller().setEditedText(text, cursor, cursor); }

  ChipsInputState state;
  QVariantList changes;
  QStringList texts;
};

const QVariantList kThree = {"Wien", "Graz", "Linz"};

TEST(ChipsInput, TextHoldsOneCharacterPerChip) {
  Field field(kThree);
  EXPECT_EQ(field.state.controller().text(), chip(0) + chip(1) + chip(2));
  EXPECT_EQ(field.state.controller().textWithoutReplacements(), "");
  EXPECT_TRUE(field.changes.isEmpty());
}

TEST(ChipsInput, DeletingChipCharactersReportsTheShorterList) {
  {
    Field field(kThree);
    // The character of position 1 is missing, so "Graz" leaves the values.
    field.edit(chip(0) + chip(2), 1);
    ASSERT_EQ(field.changes.size(), 1);
    EXPECT_EQ(field.changes[0].toList(), (QVariantList{"Wien", "Linz"}));
  }
  {
    // A selection over two chips: both go in one report, the higher position removed first.
    Field field(kThree);
    field.edit(chip(0), 1);
    ASSERT_EQ(field.changes.size(), 1);
    EXPECT_EQ(field.changes[0].toList(), (QVariantList{"Wien"}));
  }
  {
    Field field(kThree);
    field.state.removeChip("Graz");
    // "Salzburg" is not among the values, so it causes no report and the count stays at 1.
    field.state.removeChip("Salzburg");
    ASSERT_EQ(field.changes.size(), 1);
    EXPECT_EQ(field.changes[0].toList(), (QVariantList{"Wien", "Linz"}));
  }
}

// The index is the number of chips before the cursor. Cursors outside the text go to the nearest
// end: -1 gives 0 and 5 gives 3.
TEST(ChipsInput, InsertionIndex) {
  const struct {
    int cursor;
    int index;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 0}, {5, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cursor);
    Field field(kThree);
    field.state.controller().setSelection(c.cursor, c.cursor);
    EXPECT_EQ(field.state.getInsertionIndex(), c.index);
  }
  Field empty(QVariantList{});
  empty.edit("Bad", 3);
  EXPECT_EQ(empty.state.getInsertionIndex(), 0);
  // Typed text between the first and second chip belongs at position 1.
  Field typed(kThree);
  // Cursor 4 stands after one chip and the three letters, and letters do not count.
  typed.edit(chip(0) + "Bad" + chip(1) + chip(2), 4);
  EXPECT_EQ(typed.state.getInsertionIndex(), 1);
}

TEST(ChipsInput, RebuildOnlyWhenTheNumberOfValuesChanges) {
  Field field(kThree);
  field.edit(chip(0) + "St" + chip(1) + chip(2), 3);
  field.state.controller().updateValues({"A", "B", "C"});
  EXPECT_EQ(field.state.controller().text(), chip(0) + "St" + chip(1) + chip(2));
  EXPECT_EQ(field.state.controller().values(), (QVariantList{"A", "B", "C"}));

  // A fourth value rebuilds the text from chips alone, so the typed "St" is gone, while cursor 3
  // still fits and stays.
  field.state.controller().updateValues({"A", "B", "C", "D"});
  EXPECT_EQ(field.state.controller().text(), chip(0) + chip(1) + chip(2) + chip(3));
  EXPECT_EQ(field.state.controller().selectionBase(), 3);
  field.state.controller().setSelection(9, 9);
  // The new text has one character, so the cursor is pulled back to 1.
  field.state.controller().updateValues({"A"});
  EXPECT_EQ(field.state.controller().text(), chip(0));
  EXPECT_EQ(field.state.controller().selectionBase(), 1);
}

TEST(ChipsInput, TypedAndPastedChipCharactersAreDropped) {
  Field field(QVariantList{"Wien"});
  // Both U+FFFD and U+FFF1 lie in the chip range but stand for no value here. Without them the
  // text is three characters long, and the cursor moves from 5 to 3.
  field.edit(chip(0) + QString::fromUtf16(u"a\uFFFDb\uFFF1"), 5);
  EXPECT_EQ(field.state.controller().text(), chip(0) + "ab");
  EXPECT_EQ(field.state.controller().selectionBase(), 3);
  EXPECT_TRUE(field.changes.isEmpty());
  ASSERT_FALSE(field.texts.isEmpty());
  EXPECT_EQ(field.texts.last(), "ab");
  // A chip's own character pasted again is no second chip.
  field.edit(chip(0) + "a" + chip(0) + "b", 3);
  EXPECT_EQ(field.state.controller().text(), chip(0) + "ab");
  for (const QString& text : field.texts) {
    EXPECT_FALSE(text.contains(QChar(0xFFF0))) << text.toStdString();
  }
}

TEST(ChipsInput, OverSixteenValues) {
  QVariantList values;
  for (int i = 0; i < 17; ++i) values.append(QString::number(i));
  Field field(values);
  // The seventeenth value has no character, yet a cursor at the end of the text counts it: 16
  // gives index 17, while 15 gives 15.
  EXPECT_EQ(field.state.controller().text().size(), 16);
  field.state.controller().setSelection(16, 16);
  EXPECT_EQ(field.state.getInsertionIndex(), 17);
  field.state.controller().setSelection(15, 15);
  EXPECT_EQ(field.state.getInsertionIndex(), 15);
  // The seventeenth goes through its delete button.
  field.state.removeChip("16");
  ASSERT_EQ(field.changes.size(), 1);
  EXPECT_EQ(field.changes[0].toList().size(), 16);
}

}  // namespace
