#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/engine/math/Vector2.h"

namespace qx::client {

// One line of a play's trace; the printer stamps it with the frame and the game time.
using TraceLine = std::function<void(const std::string&)>;

// Taps by object name through the UI layer's tap API, as a player would: an object of the name
// is tapped once it exists and takes taps (a probe of the event system reaches it: shown, not
// covered by a fade, a loading frame or a panel, interactable). Each object is tapped at most
// once, so a second tap of "EnterButton" goes to the next panel's button, not to the one that
// is closing. Each tap is traced.
//
// A player sees a button before tapping it: an object is tapped only once it has taken taps
// for `SettleFrames` calls in a row (once a frame), since a dialog's buttons show a moment
// before the dialog listens to them.
//
// A probe raycasts the whole screen, so it runs only when its answer can change what happens:
// an object that took taps is probed again on the call its settling ends (and tapped if it still
// takes them), and an object that refused is probed again after 1, 2, 4, then every
// `MaxProbeGap` calls. Cost: about two probes a tap, plus one per `MaxProbeGap` calls while the
// object is covered.
class ScriptedTaps {
public:
    static constexpr int SettleFrames = 10;
    static constexpr int MaxProbeGap = 8;

    explicit ScriptedTaps(TraceLine trace);

    // Called once a frame per awaited name: taps the first object of the name that has taken
    // taps long enough; false (nothing tapped) otherwise. Without an event system nothing is
    // tapped.
    bool TryTap(const std::string& name);
    // The same for the object at `index` among those of the name up now, in the scenes' order:
    // rows sharing a name are told apart by position. Tapped objects count and may be tapped again.
    bool TryTapAt(const std::string& name, int index);
    // Why the latest TryTap of a name tapped nothing ("blocked by 'Cover'", "none exists").
    const std::string& LastRefusal() const { return lastRefusal_; }
    // Where the latest tap put its finger, in screen pixels.
    engine::Vector2 LastTapPoint() const { return lastPoint_; }

private:
    // What the last probe of an object found, and when the next one is due (in calls).
    struct Probed {
        bool Reached = false;
        std::int64_t Since = 0;  // the call of the first probe of this run of answers
        std::int64_t Next = 0;   // the call the next probe is due at
        int Gap = 1;             // calls between refusals' probes, doubling up to MaxProbeGap
        std::string Refusal;
    };

    TraceLine trace_;
    std::set<std::int32_t> tapped_;
    std::map<std::int32_t, Probed> probed_;  // the untapped objects of the name asked last
    std::string name_;                        // the name asked last
    std::int64_t calls_ = 0;
    // TryTapAt: the object last found at the index and the calls in a row it has taken taps.
    std::int32_t indexed_ = 0;
    int indexedSettled_ = 0;
    std::string lastRefusal_;
    engine::Vector2 lastPoint_{};
};

}  // namespace qx::client
