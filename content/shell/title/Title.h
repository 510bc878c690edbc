#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Title {

inline constexpr const char* TermsPanelPath = "UI/Title/TermsPanel";

// The title scene, its panels and the legal texts under "Texts/Terms/".
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Title
