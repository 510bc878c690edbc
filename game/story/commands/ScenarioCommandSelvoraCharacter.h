#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/avatar/BlendShapePreset.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/commands/Command.h"

namespace avatar {
class BlendShapeProxy;
}

namespace Selvora::Scripts::Scenario {

// "Selvora": the engine's character command with two columns of the game's own. "Expression"
// ramps the face of the first avatar in the scene to a named expression; "Pose" becomes the
// pattern (Arg2). "レイヤー" is shown under the selected character's name; a "主人公" row loses
// Arg3, "Expression", "Pose" and Command when it is built, for every command built on it after.
//
// Its wait ends in the frame after the one that first finds the avatar's blend-shape proxy (or,
// with no avatar, after SearchSeconds of searching, logged); the ramps go on past it, each on a
// 5 ms timer of its own, caught up within a frame, so ticks and weights follow the virtual clock.
// One ramp runs per clip: a later row's ramp on a clip replaces the one running there and starts
// from the weight it had reached (ExpressionRamps).
class ScenarioCommandSelvoraCharacter : public scenario::Command {
public:
    // The avatar's own clips, in the order they are set.
    static constexpr std::array<std::string_view, 33> CustomExpressions = {
        "SURPRISED", "EXTRA",     "SMILE1",    "SMILE2",    "SMILE3",  "SMILE4", "SMILE5",
        "SMILE6",    "SMILE7",    "SMILE8",    "SMILE9",    "ANGER1",  "ANGER2", "ANGER3",
        "ANGER4",    "ANGER5",    "ANGER6",    "SAD1",      "SAD2",    "SAD3",   "SAD4",
        "SURPRISE1", "SURPRISE2", "SURPRISE3", "SURPRISE4", "THINK1",  "THINK2", "THINK3",
        "TROUBLE1",  "TROUBLE2",  "TROUBLE3",  "TROUBLE4",  "TROUBLE5"};

    // The runtime's presets, in the order they are set, with the expression name that turns each on.
    struct PresetExpression {
        std::string_view Name;
        avatar::BlendShapePreset Preset;
    };
    static constexpr std::array<PresetExpression, 5> PresetExpressions = {{
        {"NEUTRAL", avatar::BlendShapePreset::Neutral},
        {"ANGRY", avatar::BlendShapePreset::Angry},
        {"FUN", avatar::BlendShapePreset::Fun},
        {"SORROW", avatar::BlendShapePreset::Sorrow},
        {"BLINK", avatar::BlendShapePreset::Blink},
    }};

    // Where a ramp ends.
    static constexpr float PresetOnWeight = 1.0f;
    static constexpr float CustomOnWeight = 0.75f;
    static constexpr float OffWeight = 0.0f;
    // Added each tick turning on, subtracted turning off, in single precision.
    static constexpr float RampStep = 0.15f;
    static constexpr double RampTickSeconds = 0.005;
    // How long a row looks for an avatar before it gives up and lets the scenario go on.
    static constexpr double SearchSeconds = 5.0;

    static constexpr std::string_view ProtagonistLabel = "主人公";
    static constexpr std::string_view SelectedCharacterLabel = "レイヤー";

    // Whether the command ends a wait of its own: not when a reply runs it inside itself, where
    // the scenario waits on the reply's line and, once that is read, perhaps on a later row.
    enum class Wait { Own, None };

    ScenarioCommandSelvoraCharacter(const scenario::SheetRow& row, scenario::SettingData& setting,
                                    Wait wait = Wait::Own);

    // ApplyExpressionColumn, ApplyPoseColumn, then the engine's character command on a copy of
    // the row whose "レイヤー" is the selected character's name.
    void Run(scenario::PlayEngine& engine) override;
    // "WaitCustom"; then "Text" too when the row has Text or PageCtrl, so its line shows after the wait.
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

    void ApplyExpressionColumn(scenario::PlayEngine& engine);
    // A non-empty "Pose" replaces Arg2; an empty one leaves it as the sheet has it.
    void ApplyPoseColumn();

    // Each preset (then each custom clip) on when the expression is its name, else off.
    static void AnimatePresetExpressions(avatar::BlendShapeProxy& proxy, std::string_view expression);
    static void AnimateCustomExpressions(avatar::BlendShapeProxy& proxy, std::string_view expression);
    // Ramps the clip towards its target unless it rests at exactly 1 (on) or 0 (off), with no ramp
    // running there: 1 for custom clips too, so one already on at 0.75 ramps again.
    static void AnimationExpression(avatar::BlendShapeProxy& proxy, avatar::BlendShapePreset preset,
                                    bool isOn);
    static void AnimationExpression(avatar::BlendShapeProxy& proxy, const std::string& clip, bool isOn);

private:
    static void ApplyExpression(avatar::BlendShapeProxy& proxy, const std::string& expression);
    static void AnimationExpression(avatar::BlendShapeProxy& proxy, const avatar::ShapeKey& key, bool isOn,
                                    float onWeight);
    scenario::SheetRow CharacterRow() const;

    engine::Handle<scenario::SettingData> setting_;
    Wait wait_;
};

}  // namespace Selvora::Scripts::Scenario
