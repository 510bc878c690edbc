#pragma once

#include <array>
#include <string_view>

namespace engine {
class Engine;
}

namespace Content::Scenario {

// The sample characters' 3D avatars, registered as templates at "Avatars/" + the model name
// ("Chara_" + the character's Spell, as the sample master names them). Each carries the
// expression clips the character command drives (five presets and 33 clips of its own), the five
// vowels, the eye blink and the lip sync; its meta title is the character's name, the speaker
// label of its lines.
struct SampleAvatars {
    static constexpr std::string_view Folder = "Avatars/";
    // The avatar's own expression clips, in the order the character command sets them.
    static constexpr std::array<std::string_view, 33> CustomExpressions = {
        "SURPRISED", "EXTRA",     "SMILE1",    "SMILE2",    "SMILE3",  "SMILE4", "SMILE5",
        "SMILE6",    "SMILE7",    "SMILE8",    "SMILE9",    "ANGER1",  "ANGER2", "ANGER3",
        "ANGER4",    "ANGER5",    "ANGER6",    "SAD1",      "SAD2",    "SAD3",   "SAD4",
        "SURPRISE1", "SURPRISE2", "SURPRISE3", "SURPRISE4", "THINK1",  "THINK2", "THINK3",
        "TROUBLE1",  "TROUBLE2",  "TROUBLE3",  "TROUBLE4",  "TROUBLE5"};

    static void Register(engine::Engine& engine);
};

}  // namespace Content::Scenario
