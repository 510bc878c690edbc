#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin/RequestLog.h"

namespace qx::standin {

struct FormField {
    std::string name;
    bool optional = false;  // may be left out; when sent, it keeps its place
};

// The fields a path's form carries, in order. Nothing else may be sent.
using FormShape = std::vector<FormField>;

// The identity prefix of an authenticated call ("onetime_token", "user_id", "uid"), then `own`.
FormShape WithIdentity(std::vector<FormField> own);

// The first difference between `form` and `shape`, named for the player's error message; none
// when the form fits.
std::optional<std::string> CheckForm(const std::string& path, const FormShape& shape, const FormFields& form);

// The form shapes the server knows, by path below the base path. Each call group adds its paths here.
const std::map<std::string, FormShape>& KnownFormShapes();

}  // namespace qx::standin
