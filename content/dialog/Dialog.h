#pragma once

namespace engine {
class Engine;
}

namespace Content::Dialog {

// Registers the dialog windows ("UI/Window/DialogWindow", "UI/Window/UnlimitedDialogWindow"),
// every dialog screen under "UI/Screen/Dialog" and the item sprite atlas "Sprites/Items" with
// the engine's resources; call it once, before the engine boots.
void Register(engine::Engine& engine);

}  // namespace Content::Dialog
