#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// One staff member the player has hired: stats, the work assigned and the puzzle-battle rest.
class UserStaff {
public:
    explicit UserStaff(Dravo::Json::JsonNode& node);

    std::int32_t StaffID() const { return staffID_; }
    std::int32_t Level() const { return level_; }
    std::int32_t LimitBreakNum() const { return limitBreakNum_; }
    std::int32_t Exp() const { return exp_; }
    std::int32_t Hp() const { return hp_; }
    std::int32_t Power() const { return power_; }
    std::int32_t CharacteristicPow() const { return characteristicPow_; }
    std::int32_t Intelligence() const { return intelligence_; }
    std::int32_t CharacteristicInt() const { return characteristicInt_; }
    std::int32_t Charm() const { return charm_; }
    std::int32_t CharacteristicCha() const { return characteristicCha_; }
    std::int32_t Technology() const { return technology_; }
    std::int32_t CharacteristicTec() const { return characteristicTec_; }
    std::int32_t Recovery() const { return recovery_; }
    // The UserWork row (by its ID) the staff member works at; 0 when idle.
    std::int32_t UserWorkID() const { return userWorkID_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    lang::DateTime PuzzleStartDays() const { return puzzleStartDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

    bool IsWorking() const;
    // Also true for an idle staff member, whose end time is the minimum date.
    bool IsWorkCompleted() const;
    // Still resting after a puzzle battle: for 2 hours after it, and not past the next 05:00 of
    // Japan time.
    bool IsPuzzleSelected() const;

private:
    std::int32_t staffID_ = 0;
    std::int32_t level_ = 0;
    std::int32_t limitBreakNum_ = 0;
    std::int32_t exp_ = 0;
    std::int32_t hp_ = 0;
    std::int32_t power_ = 0;
    std::int32_t characteristicPow_ = 0;
    std::int32_t intelligence_ = 0;
    std::int32_t characteristicInt_ = 0;
    std::int32_t charm_ = 0;
    std::int32_t characteristicCha_ = 0;
    std::int32_t technology_ = 0;
    std::int32_t characteristicTec_ = 0;
    std::int32_t recovery_ = 0;
    std::int32_t userWorkID_ = 0;
    lang::DateTime startDays_;
    lang::DateTime endDays_;
    lang::DateTime puzzleStartDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
