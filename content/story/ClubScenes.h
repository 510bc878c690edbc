#pragma once

namespace engine {
class Engine;
}

namespace Content::Scenario::ClubScenes {

// The club base (the Enter button "btnEnter", the greeting "MessageWindow/Message", the
// selected character's row, the menu canvas and the club's rewarded-ad offer) and the scenario
// scene with the selected character's avatar (a template of SampleAvatars). The club commands'
// gauge and start panel live with the scenario engine (Scenario.cpp).
void Register(engine::Engine& engine);

}  // namespace Content::Scenario::ClubScenes
