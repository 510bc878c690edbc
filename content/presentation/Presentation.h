#pragma once

namespace engine {
class Engine;
}

namespace Content::Presentation {

// The presentation framework's content: the fade canvas "UI/Transition/FadeCanvas" (a black
// masked image over the whole screen, uncovered at first, that the scene flow's fades drive),
// the Effect manager's hook template "Hook/Effect" (the tap particle and its camera) and the
// manager's before-first-scene initialiser. Call it once, before the engine boots.
void Register(engine::Engine& engine);

}  // namespace Content::Presentation
