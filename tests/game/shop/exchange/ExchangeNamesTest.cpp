#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shop/exchange/ExchangeNames.h"

namespace Selvora::Scripts::Exchange {
namespace {

// "😀" is one character in two UTF-16 units; "あ" one character in one unit (three UTF-8 bytes).
TEST(ExchangeNamesTest, NamesAndTitlesAreCutInUtf16UnitsAndNeverInsideAPair) {
    struct Case {
        const char* what;
        std::string text;
        bool title;
        std::string shown;
    };
    const std::string emoji = "😀";
    const std::vector<Case> cases{
        {"a name of 11 units stays whole", "ABCDEFGHIJK", false, "ABCDEFGHIJK"},
        {"a name of 12 keeps 9 and gains dots", "ABCDEFGHIJKL", false, "ABCDEFGHI..."},
        {"a title of 20 stays whole", std::string(20, 't'), true, std::string(20, 't')},
        {"a title of 21 keeps 17", std::string(21, 't'), true, std::string(17, 't') + "..."},
        {"kana count one unit each", "あいうえおかきくけこ", false, "あいうえおかきくけこ"},
        {"kana past the limit", "あいうえおかきくけこさし", false, "あいうえおかきく" "け..."},
        // The ninth unit opens the emoji: the cut moves before it.
        {"an emoji split by the cut goes whole", "ABCDEFGH" + emoji + "XYZ", false, "ABCDEFGH..."},
        {"an emoji before the cut stays", "ABCDEFG" + emoji + "XYZ", false, "ABCDEFG" + emoji + "..."},
        {"an emoji counts two units toward the limit", "ABCDEFGHI" + emoji, false, "ABCDEFGHI" + emoji},
        {"empty stays empty", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.title ? ExchangeNames::Title(c.text) : ExchangeNames::Name(c.text), c.shown);
    }
}

}  // namespace
}  // namespace Selvora::Scripts::Exchange
