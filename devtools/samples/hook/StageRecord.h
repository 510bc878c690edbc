#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "devtools/samples/hook/StageData.h"
#include "framework/core/semantic/ActiveRecord.h"

namespace Tutorial::Step3_Hook::Hook {

// The sample's progress, stored as JSON under SaveKey in the engine's key-value store; every
// save writes through at once.
class StageRecord final : public Dravo::Semantic::ActiveRecord<StageRecord> {
public:
    static constexpr std::string_view SaveKey = "StageRecord";

    StageRecord() = default;

    StageData Data;

    // Each gives one unit once saved.
    rx::Observable<rx::Unit> UpdateSelectedStageAsObservable(const Stage& stage);
    rx::Observable<rx::Unit> UpdateStageScoreAsObservable(const std::string& stagePath, int score);

protected:
    rx::Observable<rx::Unit> Saving(std::function<void(lang::BinaryWriter&)> action) override;
    // A stored text that is not valid JSON fails the load and leaves the defaults.
    rx::Observable<rx::Unit> Loading(std::function<void(lang::BinaryReader&)> action) override;
};

}  // namespace Tutorial::Step3_Hook::Hook
