// The field kinds of the model conventions, on test-only schema types (fixtures/kinds.model).
#include "model_test_support.h"
#include "models/holder.h"
#include "models/node.h"
#include "models/phantom.h"
#include "models/plain.h"
#include "models/runtime/model_read.h"
#include "models/stats.h"
#include "models/strictness.h"

#include <gtest/gtest.h>

namespace {

// The reading time of every test here.
class FieldKinds : public ::testing::Test {
 protected:
  // A member, so the clock is in place before a test's body reads anything and is released after
  // it. Missing dates that can't be null take this time, which makes them comparable.
  ScopedDateTimeClock clock{kReadingTime};
};

TEST_F(FieldKinds, NumbersAndTheirKinds) {
  struct Case {
    const char* json;
    const char* written;
  };
  // The second text is a fragment to be found in the whole written document, where the other
  // fields hold their defaults. Its opening quote matters: "count":3 must not be found inside
  // "strict_count":3.
  const Case cases[] = {
      {R"({"count": 7.9})", R"("count":7)"},  // whole numbers truncate toward zero
      {R"({"count": -2.9})", R"("count":-2)"},
      {R"({"count": 3})", R"("count":3)"},
      {R"({"count": 1e3})", R"("count":1000)"},
      {R"({"count": null})", R"("count":0)"},
      {R"({"maybe": 2.5})", R"("maybe":2)"},
      {R"({"maybe": null})", R"("maybe":null)"},
      {R"({"ratio": 3})", R"("ratio":3.0)"},      // reals take integers as reals
      {R"({"ratio": 12.0})", R"("ratio":12.0)"},  // and stay reals on writing
      {R"({"ratio": -0.25})", R"("ratio":-0.25)"},
      {R"({"strict_count": 3})", R"("strict_count":3)"},
      {R"({"strict_count": -9223372036854775808})", R"("strict_count":-9223372036854775808)"},
  };
  for (const auto& c : cases) {
    const std::string written = roundTrip<Plain>(c.json);
    // On failure the message shows the input together with the full output, since the fragment
    // alone would not tell what was written.
    EXPECT_NE(written.find(c.written), std::string::npos) << c.json << " gave " << written;
  }
}

TEST_F(FieldKinds, WrongKindsFailWithTheirPath) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Paths start at $ for the document, then take .key for a member and [n], counted from zero, for
  // an item. In the longest one, children[1] is the second child of the root and children[0] the
  // first child of that one.
  const Case cases[] = {
      {R"({"id": 3.0})", "$.id: expected an integer, found a real number"},  // an entity's own int key is strict
      {R"({"id": "3"})", "$.id: expected an integer, found a string"},
      {R"({"name": 5})", "$.name: expected a string, found a number"},
      {R"({"edges": []})", "$.edges: expected an object, found an array"},
      {R"({"edges": {"parent": "x"}})", "$.edges.parent: expected an object, found a string"},
      {R"({"edges": {"children": {}}})", "$.edges.children: expected an array, found an object"},
      {R"({"edges": {"children": [{}, {"edges": {"children": [{"name": true}]}}]}})",
       "$.edges.children[1].edges.children[0].name: expected a string, found a boolean"},
      {R"({"edges": {"children": [{}, 4]}})", "$.edges.children[1]: expected an object, found a number"},
  };
  for (const auto& c : cases) EXPECT_EQ(readError<Node>(c.json), c.error) << c.json;

  // Null is refused inside a list, although a null in place of the whole list reads as absent.
  // "counts" takes real numbers and truncates them, but strict_count refuses even 3.0, which has
  // no fraction to lose.
  const Case plainCases[] = {
      {R"({"strict_count": 3.0})", "$.strict_count: expected an integer, found a real number"},
      {R"({"tags": ["a", null]})", "$.tags[1]: expected a string, found null"},
      {R"({"tags": "a"})", "$.tags: expected an array, found a string"},
      {R"({"counts": [1, "2"]})", "$.counts[1]: expected a number, found a string"},
      {R"({"flags": [true, 0]})", "$.flags[1]: expected a boolean, found a number"},
      {R"({"flag": "true"})", "$.flag: expected a boolean, found a string"},
      {R"({"seen_at": 20240501})", "$.seen_at: expected a date string, found a number"},
      {R"({"seen_at": "01.05.2024"})", "$.seen_at: not a date: \"01.05.2024\""},
      {R"({"moments": ["2024-05-01", "x"]})", "$.moments[1]: not a date: \"x\""},
      {R"({"moments": ["20\/05"]})", "$.moments[0]: not a date: \"20/05\""},  // told unescaped
      {R"({"colour": 1})", "$.colour: expected a string, found a number"},
      {R"({"data": []})", "$.data: expected an object, found an array"},
      {R"({"ID": 1})", "$.ID: expected a string, found a number"},
  };
  for (const auto& c : plainCases) EXPECT_EQ(readError<Plain>(c.json), c.error) << c.json;
}

TEST_F(FieldKinds, DatesReadTheSameWithEscapesAndSpaces) {
  for (const char* json : {R"({"seen_at":"2024-05-01T10:00:00Z","moments":["2024-05-01T10:00:00Z"]})",
                           R"({"seen_at" : "2024-05-01T10:00:00Z" , "moments" : [ "2024-05-01T10:00:00Z" ] })",
                           "{\"seen_at\":\"2024-05-01T10:00:00Z\"\n,\"moments\":[\"2024-05-01T10:00:00Z\"\t]}",
                           R"({"seen_at":"2024\u002d05-01T10:00:00Z","moments":["2024-05-01T10:00:00\u005A"]})"}) {
    const Plain plain = Plain::fromJsonText(json);
    // Asserted, not expected, because the next line dereferences the date; the size check guards
    // the indexing in the same way.
    ASSERT_TRUE(plain.seenAt.has_value()) << json;
    EXPECT_EQ(plain.seenAt->toUtcText(), "2024-05-01T10:00:00.000Z") << json;
    ASSERT_EQ(plain.moments.size(), 1) << json;
    EXPECT_EQ(plain.moments[0].toUtcText(), "2024-05-01T10:00:00.000Z") << json;
  }
}

TEST_F(FieldKinds, EmptyObjectGivesEveryDefault) {
  // Fields with a plain default write it, and those that may be missing write null. "colour"
  // writes "red", the first value of the enumeration, as no default of its own applies.
  EXPECT_EQ(roundTrip<Plain>("{}"),
            R"({"id":"","count":0,"tags":[],"counts":[],"flags":[],"ratios":[],"moments":[],"colour":"red","data":{},)"
            R"("maybe":null,"strict_count":null,"flag":null,"ratio":null,"seen_at":null,"ID":null})");
  // Null reads exactly as absent.
  EXPECT_EQ(roundTrip<Plain>(R"({"id":null,"tags":null,"colour":null,"data":null,"maybe":null,"seen_at":null})"),
            roundTrip<Plain>("{}"));
  // "info" is given because Holder refuses to be read without it; the three values checked next
  // are defaults that differ from 0, "" and the first colour.
  const Holder holder = Holder::fromJsonText(R"({"info": {}})");
  EXPECT_EQ(holder.level, 3);
  EXPECT_EQ(holder.lang, "de");
  EXPECT_EQ(holder.colour, Colour::green);
  // A null takes the field's default, 3, whereas on the next line an empty string counts as a
  // value that was sent and does not turn into "de".
  EXPECT_EQ(Holder::fromJsonText(R"({"info": {}, "level": null, "lang": null})").level, 3);
  EXPECT_EQ(Holder::fromJsonText(R"({"info": {}, "level": 0, "lang": ""})").lang, "");
}

TEST_F(FieldKinds, ValuesReadAsSent) {
  // "unknown" holds a nested object with a list, so skipping a key that the type does not have
  // means passing over its whole value. "count" is left out and is written as 0.
  const Plain plain = Plain::fromJsonText(
      R"({"id":"p","tags":["a","b"],"counts":[1,2.9,-3.9],"flags":[true,false],"ratios":[1,2.5],)"
      R"("moments":["2024-05-01T10:00:00Z"],"colour":"green","data":{"k":"v"},"maybe":4,"flag":false,)"
      R"("ID":"upper","unknown":{"deep":[1,2,3]}})");
  EXPECT_EQ(plain.tags, QStringList({"a", "b"}));
  // Truncation is toward zero, so -3.9 gives -3, not -4.
  EXPECT_EQ(plain.counts, QList<qint64>({1, 2, -3}));
  EXPECT_EQ(plain.ratios, QList<double>({1.0, 2.5}));
  EXPECT_EQ(plain.colour, Colour::green);
  EXPECT_EQ(plain.maybe, 4);
  EXPECT_EQ(plain.flag, false);
  // "ID" and "id" are separate fields: keys are matched with their case.
  EXPECT_EQ(plain.upperId, "upper");
  EXPECT_EQ(plain.toJson().dump(),
            R"({"id":"p","count":0,"tags":["a","b"],"counts":[1,2,-3],"flags":[true,false],"ratios":[1.0,2.5],)"
            R"("moments":["2024-05-01T10:00:00.000Z"],"colour":"green","data":{"k":"v"},"maybe":4,)"
            R"("strict_count":null,"flag":false,"ratio":null,"seen_at":null,"ID":"upper"})");
}

TEST_F(FieldKinds, DatesDefaultToTheReadingTime) {
  const Plain plain = Plain::fromJsonText(R"({"seen_at": "2024-05-01"})");
  ASSERT_TRUE(plain.seenAt.has_value());
  // A date without a time is midnight of the local day, so it reads back as hour 0 and is not UTC.
  EXPECT_EQ(plain.seenAt->hour(), 0);
  EXPECT_FALSE(plain.seenAt->isUtc());
  // A non-null date that is missing takes the reading time, and is written, so a second read
  // keeps it.
  const Holder holder = Holder::fromJsonText(R"({"info": {}, "sunsets": {"a": null}})");
  // The map's values can't be null, so the null entry stays in the map and gets the reading time.
  // Exact equality works because the clock stands still.
  EXPECT_EQ(holder.sunsets.valueAt(0), DateTime::now());
  EXPECT_EQ(DateTime::now().toUtcText(), "2024-05-01T10:00:00.000Z");
}

TEST_F(FieldKinds, Enumerations) {
  EXPECT_EQ(fromKey<Colour>(u"green"), Colour::green);
  EXPECT_EQ(fromKey<Colour>(u"red"), Colour::red);
  // fromKey reports an unknown key as nullopt; replacing it by a default is left to the reading of
  // a field, as checked further down.
  EXPECT_EQ(fromKey<Colour>(u"blue"), std::nullopt);
  EXPECT_EQ(fromKey<Colour>(u"twin"), std::nullopt);  // two values carry it
  // Writing is still possible for values that share a key, but "twin" can't be turned back into
  // either of them.
  EXPECT_EQ(key(Colour::twin_b), "twin");
  EXPECT_EQ(Plain::fromJsonText(R"({"colour": "blue"})").colour, Colour::red);  // unknown keys: the first value
  // An ambiguous key is handled like an unknown one and falls back to the first value.
  EXPECT_EQ(Plain::fromJsonText(R"({"colour": "twin"})").colour, Colour::red);
  // The unknown text is not kept: after a round trip the document says "red".
  EXPECT_EQ(roundTrip<Plain>(R"({"colour": "blue"})").find(R"("colour":"red")") != std::string::npos, true);
  // A field with a default of its own falls back to that, green, and not to the first value of the
  // enumeration.
  EXPECT_EQ(Holder::fromJsonText(R"({"info": {}, "colour": "nope"})").colour, Colour::green);
}

TEST_F(FieldKinds, StrictFieldsWithADefaultStayStrict) {
  // Absent and null both give the default of 4; having a default does not make the field lenient
  // toward 3.0, which "count" in Plain would accept.
  EXPECT_EQ(Strictness::fromJsonText("{}").level, 4);
  EXPECT_EQ(Strictness::fromJsonText(R"({"level": null})").level, 4);
  EXPECT_EQ(Strictness::fromJsonText(R"({"level": -7})").level, -7);
  EXPECT_EQ(readError<Strictness>(R"({"level": 3.0})"), "$.level: expected an integer, found a real number");
  EXPECT_EQ(readError<Strictness>(R"({"level": 2.5})"), "$.level: expected an integer, found a real number");
}

TEST_F(FieldKinds, TextDefaultsKeepTheirBackslashes) {
  const Strictness bare;
  // A default-constructed object must hold the same text as one read from {}. The value has single
  // backslashes; unescaped once too often, \t and \n would become a tab and a newline.
  EXPECT_EQ(bare.folder, QStringLiteral(u"C:\\temp\\new"));
  EXPECT_EQ(Strictness::fromJsonText("{}").toJson()["folder"], "C:\\temp\\new");
  // A second round trip must change nothing, which would fail if backslashes were doubled or
  // dropped on the way.
  EXPECT_EQ(roundTrip<Strictness>(roundTrip<Strictness>("{}")), roundTrip<Strictness>("{}"));
}

TEST_F(FieldKinds, StrictTextMapsTakeOnlyTexts) {
  // "k" is sent twice: the last value wins but keeps the first position, so "k":"w" is written
  // before "e".
  EXPECT_EQ(roundTrip<Strictness>(R"({"labels": {"k": "v", "e": "", "k": "w"}})"),
            R"({"level":4,"folder":"C:\\temp\\new","labels":{"k":"w","e":""},"mode":"auto"})");
  // Null in place of the map gives an empty map, while a null as one of its values is an error, as
  // the cases below show.
  EXPECT_TRUE(Strictness::fromJsonText(R"({"labels": null})").labels.isEmpty());
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"labels": {"a": "x", "b": 5}})", "$.labels.b: expected a string, found a number"},
      {R"({"labels": {"a": null}})", "$.labels.a: expected a string, found null"},
      {R"({"labels": {"a": true}})", "$.labels.a: expected a string, found a boolean"},
      {R"({"labels": {"a": {"x": "y"}}})", "$.labels.a: expected a string, found an object"},
      {R"({"labels": ["x"]})", "$.labels: expected an object, found an array"},
  };
  for (const auto& c : cases) EXPECT_EQ(readError<Strictness>(c.json), c.error) << c.json;
}

TEST_F(FieldKinds, EnumerationTextForms) {
  EXPECT_EQ(textForm(Colour::red), "Colour.red");
  // Uses the name of the value, not its key: twin_a and twin_b share the key "twin" but have
  // different text forms.
  EXPECT_EQ(textForm(Colour::twin_a), "Colour.twin_a");
  EXPECT_EQ(textForm(Mode::auto_), "Mode.auto");  // the schema's name, not the C++ spelling
  EXPECT_EQ(key(Mode::manual), "manual");
}

TEST_F(FieldKinds, RelationObjects) {
  // Without "edges": empty lists and null singles; with "edges": {} every relation null.
  const Node bare = Node::fromJsonText("{}");
  EXPECT_FALSE(bare.edges.children.isNull());
  EXPECT_EQ(bare.edges.children.size(), 0u);
  EXPECT_EQ(bare.edges.parent, nullptr);
  EXPECT_EQ(roundTrip<Node>("{}"), R"({"id":0,"name":"","edges":{"parent":null,"children":[],"ghost":null}})");
  // A null "edges" counts as missing, so the list is empty, not null as it is with {}.
  EXPECT_EQ(roundTrip<Node>(R"({"edges": null})"), roundTrip<Node>("{}"));

  const Node empty = Node::fromJsonText(R"({"edges": {}})");
  EXPECT_TRUE(empty.edges.children.isNull());
  EXPECT_EQ(roundTrip<Node>(R"({"edges": {}})"),
            R"({"id":0,"name":"","edges":{"parent":null,"children":null,"ghost":null}})");

  // The parent and the child with id 4 have no "edges", the child with id 3 has an empty one, so
  // both rules apply within one tree. "x" is not a relation and is ignored.
  const Node tree = Node::fromJsonText(
      R"({"id": 1, "edges": {"parent": {"id": 2}, "children": [{"id": 3, "edges": {}}, {"id": 4}], "x": 1}})");
  ASSERT_NE(tree.edges.parent, nullptr);
  EXPECT_EQ(tree.edges.parent->id, 2);
  EXPECT_EQ(tree.edges.parent->edges.children.size(), 0u);
  ASSERT_EQ(tree.edges.children.size(), 2u);
  EXPECT_EQ(tree.edges.children.items()[1].id, 4);
  EXPECT_TRUE(tree.edges.children.items()[0].edges.children.isNull());
}

TEST_F(FieldKinds, RelationListsShareTheEmptyConstantUntilEdited) {
  Node a;
  Node b;
  // The addresses are equal because neither node has a list of its own yet.
  EXPECT_EQ(&a.edges.children.items(), &b.edges.children.items());
  // edit() gives a its own list first; b still looks at the constant, which must stay empty.
  a.edges.children.edit().push_back(Node::fromJsonText(R"({"id": 9})"));
  EXPECT_EQ(a.edges.children.size(), 1u);
  EXPECT_EQ(b.edges.children.size(), 0u);
  // Also drops the item added above: null is a state of its own, different from an empty list.
  a.edges.children.setNull();
  EXPECT_TRUE(a.edges.children.isNull());
}

TEST_F(FieldKinds, OpaqueRecordsKeepTheirJson) {
  // Chosen for what a rewrite could lose: the member order "b", "a", "n", the real 1.0 next to the
  // integer 2, a nested null, and the largest unsigned 64-bit number, which does not fit a signed
  // one.
  const char* ghost = R"({"b":1,"a":[1.0,2,{"z":null,"y":"t"}],"n":-3,"big":18446744073709551615})";
  const Node node = Node::fromJsonText(std::string(R"({"edges": {"ghost": )") + ghost + "}}");
  ASSERT_NE(node.edges.ghost, nullptr);
  // Compares the dumped text, so 1.0 written as 1 or reordered members would fail.
  EXPECT_EQ(node.edges.ghost->toJson().dump(), ghost);
  EXPECT_EQ(readError<Node>(R"({"edges": {"ghost": [1]}})"), "$.edges.ghost: expected an object, found an array");
}

TEST_F(FieldKinds, NestedRecordsOfTransferTypes) {
  // A required record has no default: missing and null give the same error, and its path names the
  // record. "other" is not required and just stays null.
  EXPECT_EQ(readError<Holder>("{}"), "$.info: required record is missing");
  EXPECT_EQ(readError<Holder>(R"({"info": null})"), "$.info: required record is missing");
  EXPECT_EQ(readError<Holder>(R"({"info": 1})"), "$.info: expected an object, found a number");
  EXPECT_EQ(readError<Holder>(R"({"info": {}, "items": [{"grade": "x"}]})"),
            "$.items[0].grade: expected a number, found a string");
  const Holder holder = Holder::fromJsonText(R"({"info": {"grade": 2}, "nodes": [{"id": 1}], "items": [{}, {}]})");
  ASSERT_NE(holder.info, nullptr);
  EXPECT_EQ(holder.info->grade, 2.0);
  EXPECT_EQ(holder.other, nullptr);
  EXPECT_EQ(holder.items.size(), 2u);
  EXPECT_EQ(holder.nodes.at(0).id, 1);
  // Entities inside a transfer type follow the same rule as elsewhere: without "edges" the list is
  // empty.
  EXPECT_EQ(holder.nodes.at(0).edges.children.size(), 0u);
}

TEST_F(FieldKinds, ListReaders) {
  EXPECT_TRUE(Node::parseListText("[]").empty());
  const std::vector<Node> nodes = Node::parseListText(R"([{"id": 1}, {"id": 2}])");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].id, 2);
  // Caught by hand because the path has to be looked at. The item at index 1 is the wrong one, so
  // the path is $[1], without a key.
  try {
    Node::parseListText(R"([{"id": 1}, "x"])");
    FAIL() << "a string item must fail";
  } catch (const ModelReadError& error) {
    EXPECT_EQ(error.path(), "$[1]");
  }
  // An object at the root is refused even though it could be read as a single node.
  EXPECT_THROW(Node::parseListText("{}"), ModelReadError);
}

// Texts are taken from the document in one pass: long runs, every escape, letters of two to
// four bytes, wherever they fall against the sixteen-byte steps of that pass.
TEST_F(FieldKinds, TextsAsSent) {
  struct Case {
    const char* json;  // the string token, quotes included
    QString text;
  };
  // Forty letters: two full steps of sixteen and a rest of eight.
  const QString long40 = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
  const Case cases[] = {
      {R"("")", QString()},
      {R"("a")", QStringLiteral("a")},
      {R"("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN")", long40},
      {R"("Straßenverkehrsordnung: Vorrang für Fußgänger ÄÖÜ äöü")",
       QStringLiteral("Straßenverkehrsordnung: Vorrang für Fußgänger ÄÖÜ äöü")},
      {R"("Čekaj, ćevapi, đak, šuma, žaba: prednost ima vozilo")",
       QStringLiteral("Čekaj, ćevapi, đak, šuma, žaba: prednost ima vozilo")},
      {R"("„Vorrang“ » « € 🚗 at the end of a sixteen-byte step 🚗")",
       QStringLiteral("„Vorrang“ » « € 🚗 at the end of a sixteen-byte step 🚗")},
      {R"("quote \" backslash \\ slash \/ controls \b\f\n\r\t end")",
       QStringLiteral("quote \" backslash \\ slash / controls \b\f\n\r\t end")},
      {R"("fifteen chars.\"sixteen is the quote")", QStringLiteral("fifteen chars.\"sixteen is the quote")},
      {R"("\u00e4\u20ac \u003c50 km/h\u003e \u0026 \ud83d\ude97 \u00DF")", QStringLiteral("ä€ <50 km/h> & 🚗 ß")},
      {R"("abcdefghijklmno\u00e4")", QStringLiteral("abcdefghijklmnoä")},
      {R"("abcdefghijklmnoäbc")", QStringLiteral("abcdefghijklmnoäbc")},
      {R"("ččććđđššžžČĆĐŠŽäöüßÄÖÜ»«")", QStringLiteral("ččććđđššžžČĆĐŠŽäöüßÄÖÜ»«")},
      {R"("šuma € šuma „Vorrang“ ščž\"ščž\nščžščžščžščž")", QStringLiteral("šuma € šuma „Vorrang“ ščž\"ščž\nščžščžščžščž")},
  };
  for (const auto& c : cases) {
    // Puts the same token in as a field, a list item, a map key and a map value, so it is read in
    // four roles and at different offsets in the document.
    const std::string json = std::string(R"({"id":)") + c.json + R"(,"tags":[)" + c.json + R"(],"data":{)" +
                             c.json + ":" + c.json + "}}";
    const Plain plain = Plain::fromJsonText(QByteArrayView(json.data(), static_cast<qsizetype>(json.size())));
    EXPECT_EQ(plain.id, c.text) << c.json;
    EXPECT_EQ(plain.tags, QStringList{c.text}) << c.json;
    ASSERT_EQ(plain.data.size(), 1u) << c.json;
    EXPECT_EQ(plain.data.keyAt(0), c.text) << c.json;
    EXPECT_EQ(plain.data.valueAt(0), c.text) << c.json;
  }
  // An escaped key binds as its text.
  EXPECT_EQ(Plain::fromJsonText(R"({"i\u0064":"x"})").id, "x");
}

TEST_F(FieldKinds, MalformedEscapesFail) {
  // In order: an unknown escape, too few hex digits, a letter that is not hex, a high surrogate
  // alone, one followed by an ordinary character, a low surrogate alone, and an unknown escape
  // after seventeen plain letters, past the first sixteen bytes. Each error must carry the field's
  // path.
  for (const char* json : {R"({"id":"\x"})", R"({"id":"\u12"})", R"({"id":"\u12g4"})", R"({"id":"\ud83d"})",
                           R"({"id":"\ud83d\u0041"})", R"({"id":"\ude97"})", R"({"id":"abcdefghijklmnopq\q"})"})
    EXPECT_NE(readError<Plain>(json).find("$.id: malformed JSON"), std::string::npos) << json;
}

TEST_F(FieldKinds, MalformedDocuments) {
  // A comma after the last member is not accepted; just the kind of the error is checked, not its
  // full text.
  EXPECT_NE(readError<Node>(R"({"id": 1,})").find("malformed JSON"), std::string::npos);
  // The first {} is a complete document, so the failure comes from what follows it.
  EXPECT_EQ(readError<Node>(R"({} {})"), "$: unexpected content after the document");
  // A number can't be the root of anything, so the message allows both shapes; an array gets past
  // that check and fails on the next line because a Node must be an object.
  EXPECT_EQ(readError<Node>("5"), "$: expected an object or an array, found a number");
  EXPECT_EQ(readError<Node>("[]"), "$: expected an object, found an array");
}

}  // namespace
