/*
 * Checks that the kind values in banner, exchange line and draw result rows match the shared
 * constants that the rest of the code compares against. Banners and exchange lines carry their
 * kind as a number, draw results as text. Each row is built from JSON through the record fixture,
 * and one log check at the end covers them all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/gacha/Banner.h"
#include "game/data/gacha/ExchangeItem.h"
#include "game/data/gacha/GachaResult.h"
#include "game/data/shared/BannerType.h"
#include "game/data/shared/ExchangeItemTarget.h"
#include "game/data/shared/GachaResultTarget.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

using Scripts::Settings::BannerType;
using Scripts::Settings::ExchangeItemTarget;
using Scripts::Settings::GachaResultTarget;

class ServerKindsTest : public Testing::RecordTest {};

// The kind fields of banners, exchange lines and draw results read as the constants that name
// them, each kind apart from the others.
TEST_F(ServerKindsTest, EachKindReadsAsItsConstant) {
    // Each banner row carries just the extra field that goes with its kind, Url for web and
    // GachaTypeID for gacha, and must still read without a log line.
    const struct {
        std::int32_t kind;
        const char* json;
    } banners[] = {
        {BannerType::Web, R"({"ID":1,"Title":"t","BannerTypeID":1,"Url":"u","ImageID":"b1"})"},
        {BannerType::Gacha, R"({"ID":2,"Title":"t","BannerTypeID":2,"GachaTypeID":4,"ImageID":"b2"})"},
    };
    for (const auto& c : banners) EXPECT_EQ(ReadRow<Banner>(c.json).BannerTypeID(), c.kind) << c.json;

    // The order matters: position plus one is the number in the JSON, so type 1 expects Item and
    // type 3 expects Episode.
    const std::int32_t lines[] = {ExchangeItemTarget::Item, ExchangeItemTarget::Avatar, ExchangeItemTarget::Episode,
                                  ExchangeItemTarget::Still, ExchangeItemTarget::Voice};
    for (std::int32_t type = 1; type <= 5; ++type) {
        const std::string json = R"({"ID":1,"ExchangeID":2,"TargetType":)" + std::to_string(type) +
                                 R"(,"TargetID":3,"Value":1,"ExCoin":10,"AcquisitionLimit":5})";
        EXPECT_EQ(ReadRow<ExchangeItem>(json).TargetType(), lines[type - 1]) << json;
    }

    for (const std::string_view type : {GachaResultTarget::Item, GachaResultTarget::Avatar,
                                        GachaResultTarget::Episode, GachaResultTarget::Still,
                                        GachaResultTarget::Voice}) {
        // The kind is quoted here because it is text; it is turned into a std::string first since
        // a literal cannot be joined to a string_view with +.
        const std::string json = R"({"TargetType":")" + std::string(type) +
                                 R"(","TargetID":1,"Value":1,"ExFlg":false,"ExCoin":0})";
        EXPECT_EQ(ReadRow<GachaResult>(json).TargetType(), std::string(type)) << json;
    }
    // Log lines gather over the whole test, so an empty list means that no row above reported a
    // failed read.
    EXPECT_TRUE(Logs().empty());
}

// Each draw result kind is the text of its own name, as the server sends it.
static_assert(GachaResultTarget::Item == "Item" && GachaResultTarget::Avatar == "Avatar" &&
              GachaResultTarget::Episode == "Episode" && GachaResultTarget::Still == "Still" &&
              GachaResultTarget::Voice == "Voice");

}  // namespace
}  // namespace Selvora::VxModule::Database
