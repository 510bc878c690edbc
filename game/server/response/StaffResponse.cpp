/*
 * Reads one staff member from a node of texts, turning them into numbers and dates. All members
 * are read in one guarded run, whose outcome IsReadCompleted() reports. The node is released
 * afterwards, so it must not be used once the constructor returns.
 */
#include "game/server/response/StaffResponse.h"

#include <string_view>

#include "framework/core/extends/ObjectExtends.h"
#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Network::Response {

namespace {

using Database::RecordReading;
using Dravo::Json::JsonNode;
using Dravo::Utilities::Extends::ObjectExtends;

// A text that is no number reads as 0; a value that is no text fails.
std::int32_t IntText(const JsonNode& node, std::string_view key) {
    return ObjectExtends::ToInt(RecordReading::Text(node, key)).Result;
}
float FloatText(const JsonNode& node, std::string_view key) {
    return ObjectExtends::ToFloat(RecordReading::Text(node, key)).Result;
}

}  // namespace

StaffResponse::StaffResponse(JsonNode& node) {
    // The order of reading decides what survives a failure. If "Power" is not a text, staffID_ to
    // hp_ keep their values, while power_ and all later members keep their defaults.
    readCompleted_ = RecordReading::Run([&] {
        staffID_ = IntText(node, "StaffID");
        level_ = IntText(node, "Level");
        limitBreakNum_ = IntText(node, "LimitBreakNum");
        exp_ = IntText(node, "Exp");
        hp_ = IntText(node, "Hp");
        power_ = IntText(node, "Power");
        characteristicPow_ = FloatText(node, "CharacteristicPow");
        intelligence_ = IntText(node, "Intelligence");
        characteristicInt_ = FloatText(node, "CharacteristicInt");
        charm_ = IntText(node, "Charm");
        characteristicCha_ = FloatText(node, "CharacteristicCha");
        technology_ = IntText(node, "Technology");
        characteristicTec_ = FloatText(node, "CharacteristicTec");
        userWorkID_ = IntText(node, "UserWorkID");
        // Dates come last, so one that does not parse costs no number.
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
        puzzleStartDays_ = RecordReading::OptionalDate(node, "PuzzleStartDays");
    });
    // Outside the run, so a reading that stopped early releases the node too.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Network::Response
