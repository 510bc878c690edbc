/*
 * Runs a scenario row that shows a character and also drives an avatar's face. Run starts the
 * search for an avatar, moves the pose into the pattern column, then hands a copy of the row to
 * the engine's own character command. The search goes on over later frames; once it finds a proxy,
 * each listed clip is asked to turn on or off, and ExpressionRamps carries the movement from
 * there. The end of the search, not of the ramps, releases the scenario's wait.
 */
#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"

#include <memory>

#include "game/data/facade/NuvelaData.h"
#include "game/story/commands/ExpressionRamps.h"
#include "game/kit/scenario/AvatarEyeBlink.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/Rx.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/commands/EngineCommands.h"

namespace Selvora::Scripts::Scenario {

using Utility::NuvelaData;

ScenarioCommandSelvoraCharacter::ScenarioCommandSelvoraCharacter(const scenario::SheetRow& row,
                                                                 scenario::SettingData& setting, Wait wait)
    : Command(row), setting_(&setting), wait_(wait) {
    // In the row itself, so the "Text" command built on it after this shows the line as it is.
    if (row_.ParseCellOptional("Arg1", "") == ProtagonistLabel) {
        // With these cells blank, ApplyPoseColumn does nothing and no face is changed, but the
        // avatar search still runs and still ends the wait.
        for (std::string_view column : {"Arg3", "Expression", "Pose", "Command"}) row_.SetCell(column, "");
    }
}

std::vector<std::string> ScenarioCommandSelvoraCharacter::ExtraCommandIds(const Command* next) const {
    (void)next;
    if (row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl"))
        return {std::string(scenario::CommandId::WaitCustom)};
    return {std::string(scenario::CommandId::WaitCustom), std::string(scenario::CommandId::Text)};
}

void ScenarioCommandSelvoraCharacter::Run(scenario::PlayEngine& engine) {
    ApplyExpressionColumn(engine);
    // Has to come before CharacterRow, whose copy takes Arg2 as it then stands in `row_`.
    ApplyPoseColumn();
    // The setting data is held by handle, not owned; when the handle is empty, the engine's own is
    // used.
    scenario::SettingData& setting = setting_ ? *setting_ : engine.GetSettingData();
    scenario::CharacterCommand(CharacterRow(), setting).Run(engine);
}

// The name goes into a copy, so `row_` keeps "レイヤー" and another run looks up the character
// selected at that time.
scenario::SheetRow ScenarioCommandSelvoraCharacter::CharacterRow() const {
    scenario::SheetRow copy(row_.SheetOf(), row_.RowIndex(), row_.Cells());
    if (row_.ParseCellOptional("Arg1", "") != SelectedCharacterLabel) return copy;
    const std::int32_t id = NuvelaData::SelectedCharacterId();
    const auto character = NuvelaData::MasterCharacterData(id);
    // A missing character, a missing name and an empty name all end in the warning, with the label
    // left in Arg1.
    if (character != nullptr && character->Name().has_value() && !character->Name()->empty()) {
        copy.SetCell("Arg1", *character->Name());
    } else {
        engine::Debug::LogWarning(row_.Describe("the selected character " + std::to_string(id) +
                                                " has no name; shown as レイヤー"));
    }
    return copy;
}

void ScenarioCommandSelvoraCharacter::ApplyPoseColumn() {
    if (!row_.IsEmptyCell("Pose")) row_.SetCell("Arg2", row_.ParseCell("Pose"));
}

// Looks for a proxy once per frame. Finding one clears `playing`, and the next frame that has a
// proxy then fails TakeWhile, which completes the stream; if none turns up in time, `giveUp`
// completes it through TakeUntil. Both ways lead to the one completion handler, so the wait is
// released in a single place.
void ScenarioCommandSelvoraCharacter::ApplyExpressionColumn(scenario::PlayEngine& engine) {
    const std::string expression = row_.ParseCellOptional("Expression", "");
    auto playing = std::make_shared<bool>(true);
    // Copied out of the command, so the handlers, which run frames later, hold no pointer to it.
    const bool ownsWait = wait_ == Wait::Own;
    const engine::Handle<scenario::PlayEngine> target(&engine);
    // With no avatar ever present the scenario would wait for ever: give up after SearchSeconds.
    const rx::Observable<std::int64_t> giveUp =
        rx::Timer(SearchSeconds)
            .Where([playing](std::int64_t) { return *playing; })
            .Do([place = row_.Describe(
                     "no avatar was found in " + std::to_string(static_cast<int>(SearchSeconds)) +
                     (ownsWait ? " s; the scenario goes on" : " s; the line shows without the expression"))](
                    std::int64_t) { engine::Debug::LogWarning(place); });
    rx::EveryUpdate()
        .Select([](std::int64_t) { return engine::FindObjectOfType<avatar::BlendShapeProxy>(); })
        .Where([](avatar::BlendShapeProxy* proxy) { return proxy != nullptr; })
        .TakeWhile([playing](avatar::BlendShapeProxy*) { return *playing; })
        .TakeUntil(giveUp)
        .Subscribe(
            [playing, expression](avatar::BlendShapeProxy* proxy) {
                *playing = false;
                // An empty expression goes through the search all the same, because its completion
                // is what ends the wait.
                if (!expression.empty()) ApplyExpression(*proxy, expression);
            },
            [target, ownsWait] {
                if (!ownsWait) return;
                if (scenario::PlayEngine* running = target.Get()) running->SetCustomInputTrigger();
            })
        .AddTo(engine);
}

void ScenarioCommandSelvoraCharacter::ApplyExpression(avatar::BlendShapeProxy& proxy,
                                                      const std::string& expression) {
    // Closed-eye faces would be spoilt by a blink; an empty expression leaves the lock as it is.
    if (auto* blink = proxy.GetComponent<AvatarEyeBlink>())
        blink->IsLockEyeBlinking = expression == "BLINK" || expression == "EXTRA";
    // The two tables share no name, so at most one clip is turned on: "SMILE1" turns on that
    // custom clip and sends the five presets and the other custom clips off. A name in neither
    // table sends them all off.
    AnimatePresetExpressions(proxy, expression);
    AnimateCustomExpressions(proxy, expression);
}

void ScenarioCommandSelvoraCharacter::AnimatePresetExpressions(avatar::BlendShapeProxy& proxy,
                                                               std::string_view expression) {
    for (const PresetExpression& preset : PresetExpressions)
        AnimationExpression(proxy, preset.Preset, expression == preset.Name);
}

void ScenarioCommandSelvoraCharacter::AnimateCustomExpressions(avatar::BlendShapeProxy& proxy,
                                                               std::string_view expression) {
    for (std::string_view clip : CustomExpressions)
        AnimationExpression(proxy, std::string(clip), expression == clip);
}

void ScenarioCommandSelvoraCharacter::AnimationExpression(avatar::BlendShapeProxy& proxy,
                                                          avatar::BlendShapePreset preset, bool isOn) {
    AnimationExpression(proxy, avatar::ShapeKey::FromPreset(preset), isOn, PresetOnWeight);
}

void ScenarioCommandSelvoraCharacter::AnimationExpression(avatar::BlendShapeProxy& proxy,
                                                          const std::string& clip, bool isOn) {
    AnimationExpression(proxy, avatar::ShapeKey::FromName(clip), isOn, CustomOnWeight);
}

void ScenarioCommandSelvoraCharacter::AnimationExpression(avatar::BlendShapeProxy& proxy,
                                                          const avatar::ShapeKey& key, bool isOn,
                                                          float onWeight) {
    ExpressionRamps& ramps = ExpressionRamps::Of(proxy);
    // A ramp still running there is stopped where it is and the new one goes on from there, so
    // two quick rows never leave two ramps on one clip (the one ending last would win).
    const std::optional<float> reached = ramps.Stop(key.Name);
    // A stopped ramp's own weight comes first; the proxy is the source only when none was running.
    // A clip stopped at 0.45 and now turned off steps down from 0.45.
    const float current = reached.value_or(proxy.GetValue(key));
    // Only a clip without a ramp may be left alone. A stopped ramp has lost the last tick that
    // would set its target, so a custom clip caught at exactly 1 still needs a new ramp to settle
    // at 0.75.
    if (!reached.has_value() && current == (isOn ? 1.0f : 0.0f)) return;
    // From 0, a custom clip turning on takes seven steps of 0.15 to about 1.05, and the eighth
    // tick sets it back to 0.75.
    ramps.Start(key, current, isOn, isOn ? onWeight : OffWeight);
}

}  // namespace Selvora::Scripts::Scenario
