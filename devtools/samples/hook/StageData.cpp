/*
 * Keeps at most one score per stage path as scores are added through UpdateScore, and looks a
 * stage's score up by a linear search.
 */
#include "devtools/samples/hook/StageData.h"

#include <algorithm>

namespace Tutorial::Step3_Hook::Hook {

void StageData::UpdateScore(const std::string& path, int score) {
    auto held = std::find_if(ScoreDatas.begin(), ScoreDatas.end(),
                             [&path](const ScoreData& entry) { return entry.StagePath == path; });
    if (held != ScoreDatas.end()) {
        // An equal score also returns here, leaving the list as it is.
        if (held->Score >= score) return;
        // Copied out before the erase, which invalidates held.
        ScoreData raised = *held;
        ScoreDatas.erase(held);
        raised.Score = score;
        ScoreDatas.push_back(raised);
    } else {
        ScoreDatas.push_back({path, score});
    }
    // The entry was appended at the end, so the order is restored here: adding "b" to "a", "c"
    // gives "a", "b", "c".
    std::stable_sort(ScoreDatas.begin(), ScoreDatas.end(),
                     [](const ScoreData& a, const ScoreData& b) { return a.StagePath < b.StagePath; });
}

std::optional<ScoreData> StageData::LastSelectedStageScoreData(const std::optional<Stage>& stage) const {
    const std::string& path = stage ? stage->StagePath : LastSelectedStage.StagePath;
    for (const ScoreData& entry : ScoreDatas)
        if (entry.StagePath == path) return entry;
    return std::nullopt;
}

}  // namespace Tutorial::Step3_Hook::Hook
