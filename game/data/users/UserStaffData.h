#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserStaff.h"

namespace Selvora::VxModule::Database::Users {

// The staff members the player has hired. Replaced whole by each answer that carries "UserStaffs".
class UserStaffData {
public:
    static constexpr std::string_view RootKey = "UserStaffs";

    // No list.
    UserStaffData() = default;
    // Reads "UserStaffs" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserStaffData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserStaff>>& UserStaffs() const { return userStaffs_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userStaffs_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserStaff>> userStaffs_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
