/*
 * Builds the post that reports a won battle, adding one count to the base fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

// A cleared battle: "value" = the number of enemies beaten (0 included).
class ClearRequest : public ApiRequestBase {
public:
    ClearRequest(const ApiRequestBase& requestBase, std::int32_t value)
        : ApiRequestBase(requestBase), value_(value) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // Added without a condition, so a count of 0 still goes out as "value" = "0" instead of
        // the key being left out.
        fields.emplace_back("value", std::to_string(value_));
        return fields;
    }
    std::string SendPath() const override { return "api/puzzle_games/game_clear"; }

private:
    std::int32_t value_;
};

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
