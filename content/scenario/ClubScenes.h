#pragma once

namespace engine {
class Engine;
}

namespace Content::Scenario::ClubScenes {

// The club base (the Enter button "btnEnter", the greeting "MessageWindow/Message", the
// selected character's row, the menu canvas and the club's rewarded-ad offer) and the scenario
// scene, which places the heart gauge and the scenario-start panel for the host's club commands.
void Register(engine::Engine& engine);

}  // namespace Content::Scenario::ClubScenes
