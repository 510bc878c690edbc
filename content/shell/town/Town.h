#pragma once

namespace engine {
class Engine;
}

namespace Content::Town {

// The town hub, the atelier and the AR screen. The town's menu buttons carry the names the
// tutorial finds them by ("FellowButton", "AtelierButton", "PatrolButton", "WorkButton",
// "PuzzleButton", "CosBaseButton"), each a scene-move button, and are the objects it hides
// before the tutorial has begun; "GachaButton" and "ShopButton" always show; the video button
// is "VideoButton". The atelier's detail is "AtelierDetail" and its message "Message".
void Register(engine::Engine& engine);

}  // namespace Content::Town
