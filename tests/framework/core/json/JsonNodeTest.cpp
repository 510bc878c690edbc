/*
 * Parses short JSON texts and checks what reads of the resulting nodes give: by key, by position,
 * through a JsonFields cursor, by enumeration and as whole dictionaries or lists. Most reads pass
 * through Outcome, which turns a value or an expected exception into a string, so one comparison
 * covers both. The same member is read by several routes and the resulting lines must be equal,
 * which ties the node, keyed and cursor reads to one set of rules. The last tests cover lifetime:
 * nodes must outlast the parsed text and the root they came from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Json {
namespace {

// Runs one read and describes what came out, so that values and failures compare alike.
std::string Outcome(const std::function<std::string()>& read) {
    // An exception of a kind not caught below passes through and fails the test. Only the cast
    // failure keeps its message, because that message names the kind of value that was found and
    // the cases compare it.
    try {
        return read();
    } catch (const lang::NullReferenceException&) {
        return "NullReference";
    } catch (const lang::InvalidCastException& e) {
        return std::string("InvalidCast: ") + e.what();
    } catch (const lang::ArgumentOutOfRangeException&) {
        return "OutOfRange";
    } catch (const lang::ArgumentNullException&) {
        return "ArgumentNull";
    }
}

std::string Int(const JsonNode& n) { return std::to_string(n.Get<std::int64_t>()); }
std::string Text(const JsonNode& n) {
    // The quotes keep an empty text, shown as '', apart from an absent one, shown as none.
    auto text = n.Get<std::optional<std::string>>();
    return text ? "'" + *text + "'" : "none";
}
std::string Flag(bool b) { return b ? "true" : "false"; }

// One row of the table: the read gets the root parsed from json, and expected is either the value
// as text or Outcome's name for the failure.
struct ReadCase {
    const char* json;
    std::function<std::string(const JsonNode&)> read;
    std::string expected;
};

// A missing key gives a null node, and only the next step fails: n["b"] is null, while n["b"]["c"]
// throws. With a repeated key the last value wins but the key counts once, so {"b":1,"a":2,"b":3}
// reads b as 3 with a count of 2. Integers are exact: -9223372036854775808 is the smallest int64
// and reads, while 9223372036854775808 is one past the largest and is a cast failure.
TEST(JsonNode, ReadsAndMisuseAsTheRulesSay) {
    // Message of a typed read that meets the wrong kind of value. Indexing the wrong kind has a
    // message of its own that names the kind found, so those cases spell it out.
    const std::string cast = "InvalidCast: Specified cast is not valid.";
    // A null key shows the order of the checks: an object answers ArgumentNull, but a list fails
    // on its kind before the key is looked at.
    const std::vector<ReadCase> cases = {
        // by key
        {R"({"a":1})", [](const JsonNode& n) { return Int(n["a"]); }, "1"},
        {R"({"a":1})", [](const JsonNode& n) { return Flag(n["b"].IsNull()); }, "true"},
        {R"({"a":1})", [](const JsonNode& n) { return Flag(n["b"]["c"].IsNull()); }, "NullReference"},
        {R"({"a":null})", [](const JsonNode& n) { return Flag(n["a"].IsNull()); }, "true"},
        {R"({"b":1,"a":2,"b":3})",
         [](const JsonNode& n) { return Int(n["b"]) + "/" + std::to_string(n.Count()); }, "3/2"},
        {R"({"a":1})", [](const JsonNode& n) { return Int(n[static_cast<const char*>(nullptr)]); },
         "ArgumentNull"},
        {R"([1])", [](const JsonNode& n) { return Int(n[static_cast<const char*>(nullptr)]); },
         "InvalidCast: Object is not IDictionary : List<Object>"},
        // number kinds never convert
        {R"({"a":1.0})", [](const JsonNode& n) { return Int(n["a"]); }, cast},
        {R"({"a":1e2})", [](const JsonNode& n) { return Int(n["a"]); }, cast},
        {R"({"a":1})", [](const JsonNode& n) { return std::to_string(n["a"].Get<double>()); }, cast},
        {R"({"a":-2.5})", [](const JsonNode& n) { return std::to_string(n["a"].Get<double>()); },
         "-2.500000"},
        {R"({"a":-9223372036854775808})", [](const JsonNode& n) { return Int(n["a"]); },
         "-9223372036854775808"},
        {R"({"a":9223372036854775808})", [](const JsonNode& n) { return Int(n["a"]); }, cast},
        {R"({"a":"1"})", [](const JsonNode& n) { return Int(n["a"]); }, cast},
        {R"({"a":true})", [](const JsonNode& n) { return Int(n["a"]); }, cast},
        {R"({"a":null})", [](const JsonNode& n) { return Int(n["a"]); }, "NullReference"},
        {R"({"a":1})", [](const JsonNode& n) { return Int(n["b"]); }, "NullReference"},
        {R"({"a":true})", [](const JsonNode& n) { return Flag(n["a"].Get<bool>()); }, "true"},
        {R"({"a":0})", [](const JsonNode& n) { return Flag(n["a"].Get<bool>()); }, cast},
        {R"({})", [](const JsonNode& n) { return Flag(n["a"].Get<bool>()); }, "NullReference"},
        // texts: null is none, not empty
        {R"({"a":null})", [](const JsonNode& n) { return Text(n["a"]); }, "none"},
        {R"({})", [](const JsonNode& n) { return Text(n["a"]); }, "none"},
        {R"({"a":""})", [](const JsonNode& n) { return Text(n["a"]); }, "''"},
        {R"({"a":"\u3042\n"})", [](const JsonNode& n) { return Text(n["a"]); }, "'\xE3\x81\x82\n'"},
        {R"({"a":5})", [](const JsonNode& n) { return Text(n["a"]); }, cast},
        // key on a non-object, position on a non-array
        {R"([1,2])", [](const JsonNode& n) { return Int(n["a"]); },
         "InvalidCast: Object is not IDictionary : List<Object>"},
        {R"({"a":1})", [](const JsonNode& n) { return Int(n[0]); },
         "InvalidCast: Object is not IList : Dictionary<String,Object>"},
        {R"("s")", [](const JsonNode& n) { return Int(n["a"]); },
         "InvalidCast: Object is not IDictionary : String"},
        {R"(5)", [](const JsonNode& n) { return Int(n[0]); }, "InvalidCast: Object is not IList : Int64"},
        {R"(5.5)", [](const JsonNode& n) { return Int(n["a"]); },
         "InvalidCast: Object is not IDictionary : Double"},
        {R"(false)", [](const JsonNode& n) { return Int(n[0]); },
         "InvalidCast: Object is not IList : Boolean"},
        {R"(18446744073709551615)", [](const JsonNode& n) { return Int(n[0]); },
         "InvalidCast: Object is not IList : UInt64"},
        {R"(null)", [](const JsonNode& n) { return Int(n[0]); }, "NullReference"},
        // by position
        {R"([10,[20,21]])", [](const JsonNode& n) { return Int(n[1][1]); }, "21"},
        {R"([10,20])", [](const JsonNode& n) { return Int(n[2]); }, "OutOfRange"},
        {R"([10,20])", [](const JsonNode& n) { return Int(n[-1]); }, "OutOfRange"},
        // counts
        {R"("abc")", [](const JsonNode& n) { return std::to_string(n.Count()); }, "0"},
        {R"([])", [](const JsonNode& n) { return std::to_string(n.Count()); }, "0"},
        {R"({"a":1,"b":[1,2,3]})",
         [](const JsonNode& n) { return std::to_string(n.Count()) + "/" + std::to_string(n["b"].Count()); },
         "2/3"},
        {R"({"a":1})", [](const JsonNode& n) { return std::to_string(n["b"].Count()); }, "0"},
        // not JSON: a node holding nothing, no failure
        {"", [](const JsonNode& n) { return Flag(n.IsNull()); }, "true"},
        {"{", [](const JsonNode& n) { return Flag(n.IsNull()); }, "true"},
        {"[1,]", [](const JsonNode& n) { return Flag(n.IsNull()); }, "true"},
        {R"({"a":1} x)", [](const JsonNode& n) { return Flag(n.IsNull()); }, "true"},
        {"{'a':1}", [](const JsonNode& n) { return Text(n); }, "none"},
        {"abc", [](const JsonNode& n) { return Int(n["a"]); }, "NullReference"},
    };
    for (const auto& c : cases) {
        // Parsed outside Outcome, so the cases that are not JSON also require Parse itself to
        // return a null node without throwing.
        const JsonNode root = JsonNode::Parse(c.json);
        EXPECT_EQ(Outcome([&] { return c.read(root); }), c.expected) << c.json;
    }
}

// Every typed read of one member, by the member's node and by the keyed read, as one line.
std::string ReadsOfMember(const JsonNode& n, const char* key) {
    const auto describe = [](const std::optional<std::int64_t>& v) { return v ? std::to_string(*v) : "none"; };
    const auto view = [](const std::optional<std::string_view>& v) {
        return v ? "'" + std::string(*v) + "'" : std::string("none");
    };
    // Six outcomes in a fixed order: int64, bool, double, text, optional int64, text view. The
    // last two have no typed read here on the node side, so they are rebuilt from IsNull with Int,
    // and from Text. Indexing happens inside each Outcome because n[key] itself throws when n is
    // not an object.
    const std::string byNode =
        Outcome([&] { return Int(n[key]); }) + "|" + Outcome([&] { return Flag(n[key].Get<bool>()); }) + "|" +
        Outcome([&] { return std::to_string(n[key].Get<double>()); }) + "|" + Outcome([&] { return Text(n[key]); }) +
        "|" + Outcome([&] { return n[key].IsNull() ? "none" : Int(n[key]); }) + "|" +
        Outcome([&] { return Text(n[key]); });
    const std::string byKey =
        Outcome([&] { return std::to_string(n.Get<std::int64_t>(key)); }) + "|" +
        Outcome([&] { return Flag(n.Get<bool>(key)); }) + "|" +
        Outcome([&] { return std::to_string(n.Get<double>(key)); }) + "|" +
        Outcome([&] {
            auto text = n.Get<std::optional<std::string>>(key);
            return text ? "'" + *text + "'" : "none";
        }) +
        "|" + Outcome([&] { return describe(n.Get<std::optional<std::int64_t>>(key)); }) + "|" +
        Outcome([&] { return view(n.Get<std::optional<std::string_view>>(key)); });
    // On agreement the line is returned once. On a mismatch both lines are returned behind the
    // words "by node", which the callers search for, so that wording must stay in step with them.
    return byNode == byKey ? byKey : "by node " + byNode + " / by key " + byKey;
}

TEST(JsonNode, KeyedReadsGiveWhatTheMembersNodeGives) {
    // One object holding each kind of value, then roots that have no keys: a list, a text, a
    // number, null, and a text that is not JSON.
    const char* documents[] = {
        R"({"i":-7,"t":"x\u3042","e":"","f":1.5,"b":true,"n":null,"u":18446744073709551615,"o":{},"a":[1]})",
        R"([1,2])", R"("s")", R"(5)", R"(null)", R"(nope)"};
    const char* keys[] = {"i", "t", "e", "f", "b", "n", "u", "o", "a", "missing"};
    for (const char* document : documents) {
        const JsonNode root = JsonNode::Parse(document);
        // Keys asked in and out of the text's order, each twice, so the lookup wraps and repeats.
        for (int pass = 0; pass < 2; ++pass) {
            for (const char* key : keys) {
                const std::string reads = ReadsOfMember(root, key);
                EXPECT_EQ(reads.find("by node"), std::string::npos) << document << " [" << key << "] " << reads;
            }
            // The 9 is the last index of the ten keys above and has to change when a key is added
            // or removed.
            for (int k = 9; k >= 0; --k) EXPECT_EQ(ReadsOfMember(root, keys[k]).find("by node"), std::string::npos);
        }
    }
    const JsonNode row = JsonNode::Parse(R"({"i":-7,"t":"kept"})");
    // Agreement alone would also hold if both routes were wrong in the same way, so two lines are
    // pinned in full. An integer member answers the int64 and optional int64 reads and gives a
    // cast failure for the other four.
    EXPECT_EQ(ReadsOfMember(row, "i"), "-7|InvalidCast: Specified cast is not valid.|InvalidCast: Specified cast is "
                                       "not valid.|InvalidCast: Specified cast is not valid.|-7|InvalidCast: "
                                       "Specified cast is not valid.");
    // For a missing key the plain reads throw, while the optional ones give an empty value.
    EXPECT_EQ(ReadsOfMember(row, "missing"), "NullReference|NullReference|NullReference|none|none|none");
    // A string_view does not own its characters, so row is a named node that stays alive through
    // the comparison.
    const std::optional<std::string_view> text = row.Get<std::optional<std::string_view>>("t");
    EXPECT_EQ(text, "kept");
}

// Every typed read of one member through a row's cursor, as one line in ReadsOfMember's form.
std::string FieldReadsOfMember(JsonFields& row, const char* key) {
    const auto describe = [](const std::optional<std::int64_t>& v) {
        return v ? std::to_string(*v) : "none";
    };
    const auto view = [](const std::optional<std::string_view>& v) {
        return v ? "'" + std::string(*v) + "'" : std::string("none");
    };
    // The order and wording must match ReadsOfMember, since the test compares the two lines
    // directly. Each call asks the cursor for the same key six times in a row, so a lookup that
    // has just succeeded or failed is repeated at once.
    return Outcome([&] { return std::to_string(row.Get<std::int64_t>(key)); }) + "|" +
           Outcome([&] { return Flag(row.Get<bool>(key)); }) + "|" +
           Outcome([&] { return std::to_string(row.Get<double>(key)); }) + "|" + Outcome([&] {
               auto text = row.Get<std::optional<std::string>>(key);
               return text ? "'" + *text + "'" : "none";
           }) +
           "|" + Outcome([&] { return describe(row.Get<std::optional<std::int64_t>>(key)); }) + "|" +
           Outcome([&] { return view(row.Get<std::optional<std::string_view>>(key)); });
}

TEST(JsonNode, FieldReadsGiveWhatTheKeyedReadsGive) {
    // In the second object UserWorkID is absent, and the keys ask for it between StaffID and
    // Level, so a miss falls between two hits. In the third, StaffID is repeated and Level comes
    // again in an escaped spelling, so a cursor that stops at the first match would return 1 and 2
    // where the later values are 5 and 3.
    const char* documents[] = {
        R"({"i":-7,"t":"x\u3042","e":"","f":1.5,"b":true,"n":null,"u":18446744073709551615,"o":{},"a":[1]})",
        R"({"StaffID":1,"Level":2,"Recovery":4})",
        R"({"StaffID":1,"Level":2,"StaffID":5,"Le\u0076el":3})",
        R"({})",
        R"([1,2])",
        R"("s")",
        R"(5)",
        R"(null)",
        R"(nope)"};
    const char* keys[] = {"i", "t", "e",       "f",          "b",     "n",        "u",
                          "o", "a", "StaffID", "UserWorkID", "Level", "Recovery", "missing"};
    constexpr int count = static_cast<int>(std::size(keys));
    for (const char* document : documents) {
        const JsonNode root = JsonNode::Parse(document);
        // Built once per document, outside the passes, so that its position carries over from one
        // pass to the next.
        JsonFields row(root);
        // One cursor asked in the text's order, backwards and again, so its lookups wrap and repeat
        // as a record's optional and re-read keys make them.
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < count; ++i) {
                // Pass 1 runs backwards: with 14 keys, i = 0 takes index 13 and i = 13 takes index
                // 0.
                const char* key = keys[pass == 1 ? count - 1 - i : i];
                // ReadsOfMember already compares the node and keyed reads, and its mismatch line
                // can never equal a cursor line, so this one check holds all three routes
                // together.
                EXPECT_EQ(FieldReadsOfMember(row, key), ReadsOfMember(root, key))
                    << document << " [" << key << "]";
            }
        }
    }
    // Failures as the node gives them: a keyed read of nothing, and of a value that is no object.
    const JsonNode list = JsonNode::Parse("[1]");
    // Making a cursor over something that is not an object must not throw; the failure belongs to
    // the first Get, which is why only that runs inside Outcome.
    JsonFields ofList(list);
    EXPECT_EQ(Outcome([&] { return std::to_string(ofList.Get<std::int64_t>("a")); }),
              "InvalidCast: Object is not IDictionary : List<Object>");
    const JsonNode nothing;
    JsonFields ofNothing(nothing);
    EXPECT_EQ(Outcome([&] { return std::to_string(ofNothing.Get<std::int64_t>("a")); }), "NullReference");
}

TEST(JsonNode, AbsentTextGivesNothing) {
    EXPECT_TRUE(JsonNode::Parse(std::optional<std::string>()).IsNull());
    // The cast selects the C string form of Parse, for which a null pointer means no text.
    EXPECT_TRUE(JsonNode::Parse(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_TRUE(JsonNode().IsNull());
    EXPECT_EQ(JsonNode::Parse(std::optional<std::string>(R"({"a":7})"))["a"].Get<std::int64_t>(), 7);
}

std::vector<std::string> Enumerate(const JsonNode& node) {
    std::vector<std::string> seen;
    // IsNull is asked first, so a null element and the single absent node both show as "absent"
    // instead of as a NullReference from Int.
    for (JsonNode element : node)
        seen.push_back(element.IsNull() ? "absent" : Outcome([&] { return Int(element); }));
    return seen;
}

TEST(JsonNode, EnumerationYieldsElementsMemberValuesOrOneAbsentNode) {
    using Seen = std::vector<std::string>;
    EXPECT_EQ(Enumerate(JsonNode::Parse("[3,1,2]")), (Seen{"3", "1", "2"}));
    // Members come in the order of the text, not sorted by key: z, a, m give 3, 1, 2.
    EXPECT_EQ(Enumerate(JsonNode::Parse(R"({"z":3,"a":1,"m":2})")), (Seen{"3", "1", "2"}));
    EXPECT_EQ(Enumerate(JsonNode::Parse("[]")), Seen{});
    EXPECT_EQ(Enumerate(JsonNode::Parse("{}")), Seen{});
    EXPECT_EQ(Enumerate(JsonNode::Parse("[null]")), Seen{"absent"});
    // A value that is neither a list nor an object still runs the loop once, with a null node,
    // whereas an empty list or object does not run it at all.
    EXPECT_EQ(Enumerate(JsonNode::Parse("5")), Seen{"absent"});
    EXPECT_EQ(Enumerate(JsonNode::Parse("null")), Seen{"absent"});
    const JsonNode nothing = JsonNode::Parse(R"({})")["missing"];
    // Count is no guide to the number of loop rounds: here it is 0, yet the enumeration below
    // yields one absent node.
    EXPECT_EQ(nothing.Count(), 0);
    EXPECT_EQ(Enumerate(nothing), Seen{"absent"});
}

TEST(JsonNode, DictionaryAndListReadsKeepTheTextsOrder) {
    const JsonNode root = JsonNode::Parse(R"({"rates":{"b":2,"a":1,"c":3},"ids":[5,6],"none":null})");
    const auto rates = root["rates"].Get<std::optional<JsonNode::Dictionary>>();
    // ASSERT stops the test here, before an empty optional would be dereferenced.
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->size(), 3U);
    // Dictionary is a sequence of key and node pairs, so position 0 is the first member written,
    // not the smallest key.
    EXPECT_EQ((*rates)[0].first, "b");
    EXPECT_EQ((*rates)[1].first, "a");
    EXPECT_EQ((*rates)[2].first, "c");
    EXPECT_EQ((*rates)[2].second.Get<std::int64_t>(), 3);

    const auto ids = root["ids"].Get<std::optional<JsonNode::List>>();
    ASSERT_TRUE(ids);
    ASSERT_EQ(ids->size(), 2U);
    EXPECT_EQ((*ids)[1].Get<std::int64_t>(), 6);

    // Null and missing both give an empty optional, but a value of the other container kind
    // throws.
    EXPECT_FALSE(root["none"].Get<std::optional<JsonNode::Dictionary>>());
    EXPECT_FALSE(root["missing"].Get<std::optional<JsonNode::List>>());
    EXPECT_THROW(root["ids"].Get<std::optional<JsonNode::Dictionary>>(), lang::InvalidCastException);
    EXPECT_THROW(root["rates"].Get<std::optional<JsonNode::List>>(), lang::InvalidCastException);
}

// A lookup that misses is settled by the keys the object holds, not by a walk of its members: every
// key an object has must still be found, however its text was written (escaped, repeated), wherever
// it stands, and however many keys it has (past 64 they share the mask's bits); and none other.
TEST(JsonNode, ObjectsFindEveryKeyTheyHaveAndNoOther) {
    struct Row {
        std::string text;                              // the object as written
        std::vector<std::pair<std::string, int>> has;  // its keys and the value each reads as
    };
    // The has lists name each key once, unescaped and with its last value: the row with StaffID 1
    // and then 5 expects 5.
    std::vector<Row> rows = {
        {R"({"StaffID":1,"Level":2,"UserWorkID":3,"Recovery":4})",
         {{"StaffID", 1}, {"Level", 2}, {"UserWorkID", 3}, {"Recovery", 4}}},
        {R"({"StaffID":1,"Level":2,"Recovery":4})", {{"StaffID", 1}, {"Level", 2}, {"Recovery", 4}}},
        {R"({"StaffID":1,"UserWorkID":3,"Level":2})", {{"StaffID", 1}, {"UserWorkID", 3}, {"Level", 2}}},
        {R"({"Le\u0076el":2,"StaffID":1})", {{"Level", 2}, {"StaffID", 1}}},
        {R"({"StaffID":1,"Level":2,"StaffID":5})", {{"StaffID", 5}, {"Level", 2}}},
        {R"({})", {}},
    };
    // Eighty keys, k0 to k79, each reading as its own number, so at least sixteen must share a
    // mask bit with another key.
    Row wide{"{", {}};
    for (int i = 0; i < 80; ++i) {
        const std::string key = "k" + std::to_string(i);
        wide.text += (i > 0 ? ",\"" : "\"") + key + "\":" + std::to_string(i);
        wide.has.emplace_back(key, i);
    }
    wide.text += "}";
    rows.push_back(wide);

    std::string document = "[";
    // The opening bracket makes the size 1, so the first row gets no comma and each later one
    // does.
    for (const Row& row : rows) document += (document.size() > 1 ? "," : "") + row.text;
    document += "]";
    const JsonNode root = JsonNode::Parse(document);
    // A mistake in the built text would leave root null, and the indexing below would then throw;
    // the count stops the test with a clearer failure.
    ASSERT_EQ(root.Count(), static_cast<int>(rows.size()));

    // Keys of other rows, a key of no row, and one near a row's own.
    std::vector<std::string> asked = {"StaffID", "Level", "UserWorkID", "Recovery", "Absent", "k80", "Leve"};
    // The other rows are asked for the wide row's keys too, which gives them many misses.
    for (const auto& [key, value] : wide.has) asked.push_back(key);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const JsonNode row = root[static_cast<int>(r)];
        // A plain search of the has list, independent of the lookup under test; an empty result
        // means that the key must not be found.
        const auto expected = [&](const std::string& key) -> std::optional<int> {
            for (const auto& [has, value] : rows[r].has)
                if (has == key) return value;
            return std::nullopt;
        };
        // Forward, backward and forward again: the lookup starts where the last one ended.
        for (int pass = 0; pass < 3; ++pass) {
            for (std::size_t i = 0; i < asked.size(); ++i) {
                const std::string& key = asked[pass == 1 ? asked.size() - 1 - i : i];
                const std::optional<int> value = expected(key);
                EXPECT_EQ(row.ContainsKey(key), value.has_value()) << rows[r].text << " [" << key << "]";
                // An absent key reads as an empty optional, which equals the empty expected value,
                // so hits and misses share this check.
                EXPECT_EQ(row.Get<std::optional<std::int64_t>>(key), value)
                    << rows[r].text << " [" << key << "]";
            }
        }
    }
}

// The document keeps its texts and keys however the text it was parsed from ends: overwritten, or
// freed (which the sanitizer would catch as a read after free). A small text and a large one
// (past 256 kB), whose texts are kept apart from the reader's copy of it.
TEST(JsonNode, TextsAndKeysOutliveTheParsedText) {
    // The 300 * 1024 trailing spaces, 307200 bytes, take the text past 256 kB without changing the
    // tree, so both sizes expect the same values.
    for (const std::size_t room : {std::size_t{0}, std::size_t{300 * 1024}}) {
        auto text = std::make_unique<std::string>(R"([{"name":"plain","esc\u0061ped":"a\tb","view":"in place"},)"
                                                  R"({"name":"again","escaped":"","view":"x"}])" +
                                                  std::string(room, ' '));
        const JsonNode root = JsonNode::Parse(*text);
        // Overwriting comes before freeing so that a node still pointing into the text would show
        // # characters even in a build without the sanitizer.
        text->assign(text->size(), '#');
        text.reset();
        std::vector<std::string> seen;
        for (JsonNode row : root) {
            const std::optional<JsonNode::Dictionary> members = row.Get<std::optional<JsonNode::Dictionary>>();
            for (const auto& [key, value] : *members)
                seen.push_back(key + "=" + *value.Get<std::optional<std::string>>());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"name=plain", "escaped=a\tb", "view=in place", "name=again",
                                                  "escaped=", "view=x"}))
            << room;
        // A view copies nothing, so this read shows that the characters themselves belong to the
        // document.
        EXPECT_EQ(root[0].Get<std::optional<std::string_view>>("view"), "in place") << room;
    }
}

TEST(JsonNode, DisposeDropsOnlyThisNodesHold) {
    // Declared outside the block so that it outlives root, which is disposed and then destroyed
    // inside it.
    std::optional<JsonNode> child;
    {
        JsonNode root = JsonNode::Parse(R"({"a":{"b":"kept"}})");
        child = root["a"];
        root.Dispose();
        // After Dispose the node behaves like any null node: no members, a throw on indexing, and
        // one absent element when enumerated.
        EXPECT_TRUE(root.IsNull());
        EXPECT_EQ(root.Count(), 0);
        EXPECT_THROW(root["a"], lang::NullReferenceException);
        EXPECT_EQ(Enumerate(root), std::vector<std::string>{"absent"});
    }
    // The document lives as long as any node taken from it.
    EXPECT_EQ(child->operator[]("b").Get<std::optional<std::string>>(), "kept");
}

}  // namespace
}  // namespace Dravo::Json
