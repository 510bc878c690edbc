#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/samples/hook/StageTableAsset.h"

namespace Tutorial::Step3_Hook::Hook {

struct ScoreData {
    std::string StagePath;
    int Score = 0;
    friend bool operator==(const ScoreData&, const ScoreData&) = default;
};

// The progress record's data: the stage chosen last and the best score of each stage.
struct StageData {
    Stage LastSelectedStage;
    std::vector<ScoreData> ScoreDatas;

    // Keeps the better of the held and the new score. The list is ordered by stage path in
    // ordinal order, the same on every device, rather than by the device's culture.
    void UpdateScore(const std::string& path, int score);
    // The first entry of the stage's path (of LastSelectedStage without a stage); none if absent.
    std::optional<ScoreData> LastSelectedStageScoreData(const std::optional<Stage>& stage = std::nullopt) const;
};

}  // namespace Tutorial::Step3_Hook::Hook
