#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/utility/Nuvela.h"

namespace {

boost::json::object Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return boost::json::parse(text.str()).as_object();
}

// The title calls the favourite character's title voice once the player has one (after the
// tutorial): each voiced sample character's clip is in the catalogue, under the name the voice
// rule makes from its spell and short name.
TEST(TitleVoicesTest, EachVoicedSampleCharacterHasItsTitleVoice) {
    using Voice = Selvora::Scripts::Utility::Nuvela::VoiceSe;
    const boost::json::object catalog = Read(std::filesystem::path(QX_REPO_CONTENT) / "catalog/catalog.json");
    const boost::json::object master = Read(QX_SAMPLE_MASTER_JSON);
    const auto& entries = catalog.at("Assets").as_object();
    int voiced = 0;
    for (const auto& row : master.at("Characters").as_array()) {
        const auto& character = row.as_object();
        const std::int64_t id = character.at("ID").to_number<std::int64_t>();
        if (id < 1 || id > static_cast<std::int64_t>(Voice::ShortCharaNames.size())) continue;
        const std::string address = "SelvoraProject/Sound/Voice/" + std::string(character.at("Spell").as_string()) + "/" +
                                    std::string(Voice::CommonCommonFileName) + "_" +
                                    std::string(Voice::ShortCharaNames[static_cast<std::size_t>(id - 1)]) + "_017.wav";
        EXPECT_TRUE(entries.contains(address)) << address;
        ++voiced;
    }
    EXPECT_EQ(voiced, static_cast<int>(Voice::ShortCharaNames.size()));
}

}  // namespace
