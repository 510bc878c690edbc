#pragma once

#include <string>

#include "app/ScriptedTaps.h"
#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/Handle.h"

namespace scenario {
class PlayEngine;
}

namespace qx::client {

// Reads the scenario as a player would, through the event system alone: a line that waits for a
// tap gets one on the scenario's input object, a selection a tap on its first choice, each once it
// has taken taps for ScriptedTaps::SettleFrames polls in a row (a line types out first). What the
// scenario plays (its jumps, lines, choices and end) goes to the trace, as do the taps.
class ScenarioReader {
public:
    explicit ScenarioReader(TraceLine trace);
    ~ScenarioReader();
    ScenarioReader(const ScenarioReader&) = delete;
    ScenarioReader& operator=(const ScenarioReader&) = delete;

    // Once a frame, while the road waits for something else.
    void Poll();

private:
    void Follow(scenario::PlayEngine& engine);

    TraceLine trace_;
    engine::Handle<scenario::PlayEngine> engine_;
    engine::Connection recorded_;
    std::int32_t awaited_ = 0;  // the object last found waiting for a tap
    int settled_ = 0;
};

}  // namespace qx::client
