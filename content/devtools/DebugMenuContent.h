#pragma once

namespace engine {
class GameObject;
}

namespace Content::Devtools {

// The in-scenario debug menu, placed by the scenario scene's content under `parent`: a small open
// button in the top-left corner, and the panel (closed) with the five menu entries, Done, Home,
// the character toggles and the avatar's expression and pose buttons.
void AddDebugMenu(engine::GameObject& parent);

}  // namespace Content::Devtools
