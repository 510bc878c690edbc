#pragma once

#include <boost/json.hpp>

#include <string>
#include <string_view>

#include "devtools/samples/hook/StageData.h"
#include "devtools/samples/hook/UserData.h"

namespace Tutorial::Step3_Hook::Hook::RecordJson {

// The stored forms of the two sample records. Reading overwrites the fields the text holds and
// keeps the others; a text that is not a JSON object throws lang::FormatException.
std::string Write(const StageData& data);
std::string Write(const UserData& data);
void Read(std::string_view text, StageData& data);
void Read(std::string_view text, UserData& data);

}  // namespace Tutorial::Step3_Hook::Hook::RecordJson
