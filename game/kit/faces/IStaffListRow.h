#pragma once

#include "game/data/manager/Held.h"
#include "game/data/users/UserStaff.h"

namespace Selvora::Scripts::Ui {

// What the tutorial's work steps read of a row of the staff list: the staff member it shows
// (its UserStaffProperty), which they watch for the end of its work. The row is found by its
// object name, this face on one of its components.
class IStaffListRow {
public:
    virtual ~IStaffListRow() = default;
    // Null before the owner has set one.
    virtual VxModule::Database::Held<VxModule::Database::Users::UserStaff> ShownUserStaff() const = 0;
};

}  // namespace Selvora::Scripts::Ui
