/*
 * Reads the language table straight from the repo's content folder, with no engine, and checks
 * that a fixed list of notice keys has non-empty Japanese and English texts.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

boost::json::object Texts() {
    std::ifstream in(std::filesystem::path(QX_REPO_CONTENT) / "text/language.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves an empty string, which the parser rejects by throwing,
    // and at() throws when "Texts" is absent, so neither case passes quietly.
    return boost::json::parse(text.str()).as_object().at("Texts").as_object();
}

// Keys the shell's notices on the play's road ask the table for: a missing one shows its key.
TEST(LanguageTableTest, TheShellsNoticesHaveTheirTexts) {
    const boost::json::object texts = Texts();
    for (const char* key : {"Notice", "Message_DateChange", "Ok", "ReceiptPresentMessage", "Message_ReceiptComp"}) {
        SCOPED_TRACE(key);
        const auto* row = texts.if_contains(key);
        ASSERT_NE(row, nullptr);
        for (const char* language : {"Japanese", "English"}) {
            const auto* text = row->as_object().if_contains(language);
            ASSERT_NE(text, nullptr) << language;
            EXPECT_FALSE(text->as_string().empty()) << language;
        }
    }
}

}  // namespace
