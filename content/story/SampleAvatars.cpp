/*
 * Registers one avatar template for each entry of a fixed cast table. Register only hands over a
 * callback per path; BuildAvatar then fills whatever root that callback receives with clips, meta
 * data, blink and lip sync.
 */
#include "content/story/SampleAvatars.h"

#include <array>
#include <string>

#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "game/kit/scenario/AvatarEyeBlink.h"
#include "game/kit/scenario/AvatarLipSync.h"
#include "platform/avatar/AvatarMeta.h"
#include "platform/avatar/BlendShapeProxy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"

namespace Content::Scenario {

namespace {

using avatar::BlendShapePreset;

// Spell becomes part of the template path and Name the avatar's title.
struct Cast {
    const char* Spell;
    const char* Name;
};

// The sample master's characters (tools/sample-data): their Spell and Name.
constexpr std::array<Cast, 6> kCast{{{"Aoi", "水無瀬 あおい"},
                                     {"Hiyori", "朝比奈 ひより"},
                                     {"Ruri", "白鷺 るり"},
                                     {"Tsumugi", "神楽 つむぎ"},
                                     {"Kanon", "七瀬 かのん"},
                                     {"Mikoto", "桐生 みこと"}}};

// Presets and custom clips are read from the character command's own tables, so an expression
// added there gets its clip here too. The vowels are listed by hand.
void BuildAvatar(engine::GameObject& root, const Cast& cast) {
    auto* proxy = root.AddComponent<avatar::BlendShapeProxy>();
    using Character = Selvora::Scripts::Scenario::ScenarioCommandSelvoraCharacter;
    for (const Character::PresetExpression& preset : Character::PresetExpressions)
        proxy->AddClip(preset.Preset);
    for (std::string_view clip : Character::CustomExpressions) proxy->AddClip(std::string(clip));
    for (BlendShapePreset vowel : {BlendShapePreset::A, BlendShapePreset::I, BlendShapePreset::U,
                                   BlendShapePreset::E, BlendShapePreset::O})
        proxy->AddClip(vowel);
    root.AddComponent<avatar::AvatarMeta>()->Title = cast.Name;
    root.AddComponent<Selvora::Scripts::Scenario::AvatarEyeBlink>();
    root.AddComponent<Selvora::Scripts::Scenario::AvatarLipSync>();
}

}  // namespace

void SampleAvatars::Register(engine::Engine& engine) {
    for (const Cast& cast : kCast) {
        // The callback may keep a reference because `cast` refers to an element of the static
        // table, not to a loop copy that would dangle. "Aoi" is registered as "Avatars/Chara_Aoi".
        engine.Resources().RegisterTemplate(std::string(Folder) + "Chara_" + cast.Spell,
                                            [&cast](engine::GameObject& root) { BuildAvatar(root, cast); });
    }
}

}  // namespace Content::Scenario
