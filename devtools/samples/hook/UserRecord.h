#pragma once

#include <functional>
#include <string_view>

#include "devtools/samples/hook/UserData.h"
#include "framework/core/semantic/ActiveRecord.h"

namespace Tutorial::Step3_Hook::Hook {

// The sample's orbs, stored as JSON under SaveKey in the engine's key-value store.
class UserRecord final : public Dravo::Semantic::ActiveRecord<UserRecord> {
public:
    static constexpr std::string_view SaveKey = "UserRecord";

    UserRecord() = default;

    UserData Data;

    // The count, read every 10 ms: the first reading, then each change; a negative count is not
    // emitted.
    //   Orb      : 1----1----3----(-1)----2
    //   emitted  : 1---------3------------2
    rx::Observable<int> OrbAsObservable() const;
    // Adds `value`, saves, then gives the new count.
    rx::Observable<int> OrbUpdateAsObservable(int value);

protected:
    rx::Observable<rx::Unit> Saving(std::function<void(lang::BinaryWriter&)> action) override;
    rx::Observable<rx::Unit> Loading(std::function<void(lang::BinaryReader&)> action) override;

private:
    lang::LifeToken life_;
};

}  // namespace Tutorial::Step3_Hook::Hook
