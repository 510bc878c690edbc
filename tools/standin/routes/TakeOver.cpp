/*
 * Tells from a request's path and form alone whether a take-over comes from a device without an
 * account, by checking that its three identity fields are blank.
 */
#include "tools/standin/routes/TakeOver.h"

namespace qx::standin::rules {

namespace {
// The first field with the name decides.
bool IsEmptyOrAbsent(const FormFields& form, const std::string& name, const char* none) {
    for (const auto& [field, value] : form)
        if (field == name) return value.empty() || value == none;
    return true;
}
}  // namespace

bool IsTakeOverWithoutAccount(const std::string& path, const FormFields& form) {
    return path == "api/users/takeover" && IsEmptyOrAbsent(form, "onetime_token", "") &&
           IsEmptyOrAbsent(form, "user_id", "0") && IsEmptyOrAbsent(form, "uid", "");
}

}  // namespace qx::standin::rules
