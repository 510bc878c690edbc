#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Network::Response {

// One staff member from an object whose values are all texts; the puzzle's staff-select detail
// holds one. No call answers with it.
class StaffResponse {
public:
    // Numbers are parsed from their texts (an absent key or a text that does not parse gives 0),
    // times from "yyyy-MM-dd HH:mm:ss" (absent or empty: the minimum date). A value that is no
    // text, a time that does not parse or a node that is no object ends the reading: logged, the
    // members read so far kept. The node is released at the end.
    explicit StaffResponse(Dravo::Json::JsonNode& node);

    std::int32_t StaffID() const { return staffID_; }
    std::int32_t Level() const { return level_; }
    std::int32_t LimitBreakNum() const { return limitBreakNum_; }
    std::int32_t Exp() const { return exp_; }
    std::int32_t Hp() const { return hp_; }
    std::int32_t Power() const { return power_; }
    float CharacteristicPow() const { return characteristicPow_; }
    std::int32_t Intelligence() const { return intelligence_; }
    float CharacteristicInt() const { return characteristicInt_; }
    std::int32_t Charm() const { return charm_; }
    float CharacteristicCha() const { return characteristicCha_; }
    std::int32_t Technology() const { return technology_; }
    float CharacteristicTec() const { return characteristicTec_; }
    std::int32_t UserWorkID() const { return userWorkID_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    lang::DateTime PuzzleStartDays() const { return puzzleStartDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t staffID_ = 0;
    std::int32_t level_ = 0;
    std::int32_t limitBreakNum_ = 0;
    std::int32_t exp_ = 0;
    std::int32_t hp_ = 0;
    std::int32_t power_ = 0;
    float characteristicPow_ = 0;
    std::int32_t intelligence_ = 0;
    float characteristicInt_ = 0;
    std::int32_t charm_ = 0;
    float characteristicCha_ = 0;
    std::int32_t technology_ = 0;
    float characteristicTec_ = 0;
    std::int32_t userWorkID_ = 0;
    lang::DateTime startDays_ = lang::DateTime::MinValue();
    lang::DateTime endDays_ = lang::DateTime::MinValue();
    lang::DateTime puzzleStartDays_ = lang::DateTime::MinValue();
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
