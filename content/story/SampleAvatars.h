#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace Content::Scenario {

// The sample characters' 3D avatars, registered as templates at "Avatars/" + the model name
// ("Chara_" + the character's Spell, as the sample master names them). Each carries the
// expression clips the character command drives (five presets and its 33 custom expressions), the five
// vowels, the eye blink and the lip sync; its meta title is the character's name, the speaker
// label of its lines.
struct SampleAvatars {
    static constexpr std::string_view Folder = "Avatars/";
    static void Register(engine::Engine& engine);
};

}  // namespace Content::Scenario
