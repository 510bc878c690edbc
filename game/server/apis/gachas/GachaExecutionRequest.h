/*
 * Builds the post for one draw from a type id and two optional texts, which are kept optional
 * until the fields are laid out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Gachas {

// One draw: "gacha_type_id", "type", "mode"; a missing text goes out as the empty text.
class GachaExecutionRequest : public ApiRequestBase {
public:
    GachaExecutionRequest(const ApiRequestBase& requestBase, std::int32_t gachaTypeId,
                          std::optional<std::string> type, std::optional<std::string> mode)
        : ApiRequestBase(requestBase),
          gachaTypeId_(gachaTypeId),
          type_(std::move(type)),
          mode_(std::move(mode)) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("gacha_type_id", std::to_string(gachaTypeId_));
        // The field is added even without a value, so the set of keys stays the same for every
        // draw: an absent type gives "type" = "", just as an empty one does.
        fields.emplace_back("type", type_.value_or(""));
        fields.emplace_back("mode", mode_.value_or(""));
        return fields;
    }
    // The draw owns the "index" path; the line-up is posted to "gacha_list" instead.
    std::string SendPath() const override { return "api/gachas/index"; }

private:
    std::int32_t gachaTypeId_;
    std::optional<std::string> type_;
    std::optional<std::string> mode_;
};

}  // namespace Selvora::VxModule::Network::Apis::Gachas
