#pragma once

#include <memory>

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace Content::Shell::Tutorial {

inline constexpr const char* CharacterSelecterListPath = "UI/Character/CharacterSelecterList";
inline constexpr const char* CharacterSelecterDetailPath = "UI/Character/CharacterSelecterDetail";
inline constexpr const char* TapTargetPath = "UI/Tutorial/TapTarget";

// The tutorial scene with its controller, and the character picker (a popup) and detail the
// tutorial's character step opens.
void Register(engine::Engine& engine);

// The picker and the detail as the scenario's registrar holds them.
std::shared_ptr<const engine::Template> CharacterSelecterList();
std::shared_ptr<const engine::Template> CharacterSelecterDetail();
// The tap-target pointer ("TapTarget"): an arrow that points down at its target when upright. It
// takes no taps itself, so a pointer lying over a button never keeps the tap from it.
std::shared_ptr<const engine::Template> TapTargetPointer();

}  // namespace Content::Shell::Tutorial
