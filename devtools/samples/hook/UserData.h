#pragma once

namespace Tutorial::Step3_Hook::Hook {

// The sample user record's data; not the game's profile.
struct UserData {
    int Orb = 1;
    bool CanUseOrb() const { return Orb > 0; }
};

}  // namespace Tutorial::Step3_Hook::Hook
