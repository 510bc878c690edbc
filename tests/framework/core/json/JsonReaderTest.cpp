// The reader against the reference reader (Boost.JSON's parser filling the same tree): both accept
// and refuse the same texts and give the same trees, numbers bit for bit.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/json/JsonDocument.h"
#include "framework/core/json/JsonNode.h"

namespace Dravo::Json {
namespace {

// "accepted", "refused", or what differs.
std::string Verdict(const std::string& text) {
    const std::unique_ptr<detail::Document> ours = detail::Read(text);
    const std::unique_ptr<detail::Document> reference = detail::ReadWithBoost(text);
    if (!ours != !reference)
        return ours ? "accepted, the reference refused" : "refused, the reference accepted";
    if (!ours) return "refused";
    return detail::SameTree(ours->root, reference->root) ? "accepted" : "a different tree";
}

// Numbers read differently with 33 bytes left after them than near the end: every case is also
// tried with room after it, inside an array, and as a member. A large text (past 256 kB) has its
// texts and keys copied out of the reader's copy of it, a small one points into that copy: every
// case is also read as a large one.
std::vector<std::string> Placements(const std::string& text) {
    const std::string room(40, ' ');
    return {text,
            text + room,
            "[" + text + "]",
            "[" + text + "," + text + "]" + room,
            "{\"k\":" + text + "}",
            " \n\t\r" + text + "\r\n",
            "[" + text + "," + text + "]" + std::string(300 * 1024, ' ')};
}

// [{"a":1,"o":[0,1,..599],"p":{"k0":0,.."k299":299},"z":2}, 7]
std::string ManyOpen() {
    std::string text = "[{\"a\":1,\"o\":[";
    for (int i = 0; i < 600; ++i) text += (i ? "," : "") + std::to_string(i);
    text += "],\"p\":{";
    for (int i = 0; i < 300; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "},\"z\":2},7]";
}

struct Case {
    std::string text;
    bool accepted;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // literals and structure
        {"null", true},
        {"true", true},
        {"false", true},
        {"nul", false},
        {"tru", false},
        {"fals", false},
        {"nulll", false},
        {"True", false},
        {"", false},
        {"   ", false},
        {"[]", true},
        {"{}", true},
        {"[ ]", true},
        {"{ }", true},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"[,1]", false},
        {"[1 2]", false},
        {"{\"a\" 1}", false},
        {"{\"a\":}", false},
        {"{1:2}", false},
        {"{'a':1}", false},
        {"[1]]", false},
        {"[[1]", false},
        {"{\"a\":1}}", false},
        {"[1] x", false},
        {"1 2", false},
        {"/*c*/1", false},
        {"1//c", false},
        {"\xEF\xBB\xBF"
         "1",
         false},
        {"\x0B"
         "1",
         false},
        {"\f1", false},
        {std::string("1\0", 2), false},
        {"[\"a\",{\"b\":[null,true]}]", true},
        {std::string(32, '[') + std::string(32, ']'), true},
        {std::string(33, '[') + std::string(33, ']'), false},
        {std::string(16, '[') + std::string(16, '{') + "\"a\":1" + std::string(16, '}') +
             std::string(16, ']'),
         false},
        {"[" + std::string(15, '[') + "{\"a\":" + std::string(15, '[') + "1" + std::string(15, ']') + "}" +
             std::string(15, ']') + "]",
         true},
        // duplicate keys: the first position, the last value; an escaped key is the same key
        {"{\"b\":1,\"a\":2,\"b\":3}", true},
        {"{\"a\":1,\"\\u0061\":2}", true},
        {"{\"a\":{\"x\":1},\"a\":[2]}", true},
        // objects whose keys the previous sibling does not predict
        {"[{\"a\":1,\"b\":2},{\"a\":1,\"bb\":2},{\"b\":1,\"a\":2},{\"a\":1},{\"a\":1,\"b\":2,\"c\":3},{}]",
         true},
        {"[{\"a\":1,\"b\":2,\"c\":3},{\"a\":1,\"c\":3},{\"a\":1,\"b\":2,\"c\":3,\"d\":4},{\"a\":1,\"x\":0,"
         "\"c\":3},"
         "{\"a\":1,\"c\":2,\"c\":3},{\"a\":1,\"c\":2,\"a\":3},{\"c\":1,\"b\":2,\"a\":3},{\"a\":1,\"b\":2,"
         "\"b\":3}]",
         true},
        {"[{\"a\\\"q\":1,\"\\u0062\":2},{\"a\\\"q\":3,\"b\":4},{\"a\\\"q\":5,\"b\":6,\"b\":7}]", true},
        {"[{\"ab\":1},{\"a\\u0062\":2},{\"a\":3},{\"abc\":4},{\"\":5},{\"\xE3\x81\x82\":6},{\"\xE3\x81\x82\":"
         "7}]",
         true},
        // keys of every width met again in the next row, some only a byte or the closing quote apart
        {"[{\"" + std::string(15, 'k') + "\":1,\"" + std::string(16, 'k') + "\":2},{\"" + std::string(15, 'k') +
             "\":3,\"" + std::string(16, 'k') + "\":4},{\"" + std::string(16, 'k') + "\":5,\"" +
             std::string(15, 'k') + "\":6}]",
         true},
        {"[{\"" + std::string(31, 'k') + "\":1},{\"" + std::string(32, 'k') + "\":2},{\"" + std::string(31, 'k') +
             "\":3},{\"" + std::string(30, 'k') + "x\":4},{\"" + std::string(31, 'k') + "\":5}]",
         true},
        {"[{\"" + std::string(40, 'k') + "\":1,\"b\":2},{\"" + std::string(40, 'k') + "\":3,\"b\":4},{\"" +
             std::string(39, 'k') + "x\":5,\"b\":6}]",
         true},
        // a key first met escaped, then written plainly in the rows after it
        {"[{\"a\\u0062\":1,\"c\":2},{\"ab\":3,\"c\":4},{\"ab\":5,\"c\":6},{\"abc\":7}]", true},
        // zero bytes are no part of JSON anywhere: between tokens, after a key, in a number
        {std::string("[1") + '\0' + "]", false},
        {std::string("[1,") + '\0' + "2]", false},
        {std::string("{\"a\"") + '\0' + ":1}", false},
        {std::string("{\"a\":") + '\0' + "1}", false},
        {std::string("{\"a\":1") + '\0' + "}", false},
        {std::string("{\"a\":1}") + '\0', false},
        {std::string("[\"a\"") + '\0' + "]", false},
        {std::string("-") + '\0', false},
        {std::string("12") + '\0' + "3", false},
        {std::string("tru") + '\0', false},
        {std::string("[") + '\0', false},
        // integers
        {"0", true},
        {"-0", true},
        {"7", true},
        {"-7", true},
        {"01", false},
        {"-01", false},
        {"00", false},
        {"-", false},
        {"+1", false},
        {"--1", false},
        {"- 1", false},
        {"-a", false},
        {"1a", false},
        {"123456789012345", true},
        {"1234567890123456", true},
        {"12345678901234567", true},
        {"9223372036854775807", true},
        {"9223372036854775808", true},
        {"-9223372036854775808", true},
        {"-9223372036854775809", true},
        {"18446744073709551615", true},
        {"18446744073709551616", true},
        {"184467440737095516150", true},
        {"-92233720368547758080", true},
        {"123456789012345678901234567890", true},
        {"99999999999999999999999999999999999999", true},
        // fractions and exponents
        {"1.", false},
        {".5", false},
        {"1.e5", false},
        {"1e", false},
        {"1e+", false},
        {"1E-", false},
        {"0.5", true},
        {"-0.0", true},
        {"0e0", true},
        {"0E+1", true},
        {"-0e-1", true},
        {"1e5", true},
        {"1E5", true},
        {"1e+5", true},
        {"1e-5", true},
        {"1.5e3", true},
        {"2.5E-3", true},
        {"0.1", true},
        {"0.2", true},
        {"0.3", true},
        {"3.141592653589793", true},
        {"2.2250738585072014e-308", true},
        {"4.9e-324", true},
        {"1e-400", true},
        {"1e400", true},
        {"-1e400", true},
        {"1.7976931348623157e308", true},
        {"0.123456789012345678", true},
        {"0.1234567890123456789", true},
        {"12345678.1234567890", true},
        {"1234567890123456.5", true},
        {"12345678901234567.5", true},
        {"123456789012345678901.5", true},
        {"0.0000000000000000000000000000001", true},
        {"1.00000000000000011102230246251565404236316680908203125", true},
        {"9007199254740993.0", true},
        {"0.9007199254740993", true},
        {"90071992547409930.1e-10", true},
        {"1e2147483647", true},
        {"1e2147483648", false},
        {"1e-2147483648", false},
        {"1e-2147483647", true},
        {"1e0000000000000000000000000005", true},
        {"123456789012345678901234567890e2147483640", false},
        {"0.01e-2147483647", false},
        {"0.1e-2147483647", true},
        {"1.5e2147483646", true},
        // strings and escapes
        {"\"\"", true},
        {"\"abc\"", true},
        {"\"abc", false},
        {"\"a\\\"b\"", true},
        {"\"\\\\\"", true},
        {"\"\\/\\b\\f\\n\\r\\t\"", true},
        {"\"\\a\"", false},
        {"\"\\x41\"", false},
        {"\"\\\"", false},
        {"\"\\u0041\"", true},
        {"\"\\u00e9\\u00C9\"", true},
        {"\"\\u3042\"", true},
        {"\"\\u0000\"", true},
        {"\"\\u004\"", false},
        {"\"\\u00G1\"", false},
        {"\"\\u\"", false},
        {"\"\\u12", false},
        {"\"\\ud83d\\ude00\"", true},
        {"\"\\uD83D\\uDE00x\"", true},
        {"\"\\ud83d\"", false},
        {"\"\\ud83dx\"", false},
        {"\"\\ud83d\\u0041\"", false},
        {"\"\\ude00\"", false},
        {"\"\\ud83d\\ud83d\"", false},
        {"\"\\ud83d\\n\"", false},
        {"\"\\udbff\\udfff\"", true},
        {"\"\\ud800\\udc00\"", true},
        {"\"tab\there\"", false},
        {"\"nl\nhere\"", false},
        {std::string("\"\0\"", 3), false},
        {"\"\x7F\"", true},
        {"\"" + std::string(100, 'x') + "\\n" + std::string(100, 'y') + "\"", true},
        {"\"" + std::string(5000, 'z') + "\\u00e9" + std::string(5000, 'z') + "\"", true},
        // UTF-8 in texts and keys
        {"\"\xC3\xA9\"", true},
        {"\"\xE3\x81\x82\xE3\x81\x84\"", true},
        {"\"\xF0\x9F\x98\x80\"", true},
        {"\"\xEF\xBF\xBF\"", true},
        {"\"\xF4\x8F\xBF\xBF\"", true},
        {"\"\xC2\x80\"", true},
        {"\"\xE0\xA0\x80\"", true},
        {"\"\xED\x9F\xBF\"", true},
        {"\"\xEE\x80\x80\"", true},
        {"\"\xF0\x90\x80\x80\"", true},
        {"\"\xC0\x80\"", false},
        {"\"\xC1\xBF\"", false},
        {"\"\xE0\x9F\xBF\"", false},
        {"\"\xED\xA0\x80\"", false},
        {"\"\xF0\x8F\xBF\xBF\"", false},
        {"\"\xF4\x90\x80\x80\"", false},
        {"\"\xF5\x80\x80\x80\"", false},
        {"\"\xFF\"", false},
        {"\"\x80\"", false},
        {"\"\xBF\"", false},
        {"\"\xC3\"", false},
        {"\"\xC3\x41\"", false},
        {"\"\xE3\x81\"", false},
        {"\"\xE3\x81\x41\"", false},
        {"\"\xF0\x9F\x98\"", false},
        {"\"\xC3", false},
        {"\"\\n\xC3\xA9\"", true},
        {"\"\\n\xC3\"", false},
        {"\"\\n\xE3\x81\x82\xE3\"", false},
        {"{\"\xC3\xA9\":1}", true},
        {"{\"\xC3\":1}", false},
        {"{\"a\\tb\":1}", true},
        {"{\"a\tb\":1}", false},
        {"\"" + std::string(20, 'a') + "\xE3\x81\x82" + std::string(20, 'b') + "\xE3\x81\"", false},
        {"\"" + std::string(20, 'a') + "\xE3\x81\x82" + std::string(20, 'b') + "\"", true},
        // more open members and elements than the reader keeps at hand, so its scratch grows with
        // an outer object's members and an outer array's elements still in it
        {ManyOpen(), true},
    };
    return cases;
}

TEST(JsonReader, AcceptsAndRefusesAsTheReferenceAndGivesItsTrees) {
    for (const Case& c : Cases()) {
        EXPECT_EQ(Verdict(c.text), c.accepted ? "accepted" : "refused") << c.text;
        for (const std::string& text : Placements(c.text)) {
            const std::string verdict = Verdict(text);
            EXPECT_TRUE(verdict == "accepted" || verdict == "refused") << verdict << ": " << text;
        }
    }
}

// Cutting a text anywhere, or changing one byte, finds the ends of every step of the reader.
TEST(JsonReader, AgreesWithTheReferenceOnEveryPrefixAndOneByteChange) {
    const std::string bytes = "\"\\u{}[]:,.-+eE0123456789aftnrx \x80\xC3\xE3\xF0\xBF";
    for (const Case& c : Cases()) {
        if (c.text.size() > 120) continue;
        const std::string text = "[" + c.text + "," + c.text + "]";
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            const std::string prefix = text.substr(0, cut);
            const std::string verdict = Verdict(prefix);
            EXPECT_TRUE(verdict == "accepted" || verdict == "refused") << verdict << ": " << prefix;
        }
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (const char b : bytes) {
                std::string changed = text;
                changed[at] = b;
                const std::string verdict = Verdict(changed);
                EXPECT_TRUE(verdict == "accepted" || verdict == "refused") << verdict << ": " << changed;
            }
        }
    }
}

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(JsonReader, ReadsTheSampleDocumentsAsTheReference) {
    for (const char* path : {QX_SAMPLE_MASTER_JSON, QX_SAMPLE_PLAYER_JSON}) {
        const std::string text = ReadFile(path);
        ASSERT_GT(text.size(), 1000U) << path;
        EXPECT_EQ(Verdict(text), "accepted") << path;
        // The same tables with their rows twice over, so that every row's keys are predicted.
        const std::string twice = "[" + text + ",\n" + text + "]";
        EXPECT_EQ(Verdict(twice), "accepted") << path;
    }
}

}  // namespace
}  // namespace Dravo::Json
