#pragma once

#include <memory>
#include <optional>

#include "devtools/samples/hook/StageRecord.h"
#include "devtools/samples/hook/StageTableAsset.h"
#include "devtools/samples/hook/UserRecord.h"
#include "framework/core/container/Database.h"

namespace Tutorial::Step3_Hook::Hook {

// The sample database: two stored records and the stage table its hook supplies. Made on first
// request (Instance()); no game code uses it.
class UserDatabase final : public Dravo::Semantic::Database<UserDatabase> {
public:
    // Set by StageDataHook while the manager starts; none without the hook.
    std::optional<StageTableAsset> Stage;
    const std::unique_ptr<Hook::StageRecord> StageRecord = std::make_unique<Hook::StageRecord>();
    const std::unique_ptr<Hook::UserRecord> UserRecord = std::make_unique<Hook::UserRecord>();

    // The stage record's save, then the user record's.
    rx::Observable<rx::Unit> SaveAsObservable();

protected:
    // Both records end with the manager and are loaded, stage record first, without waiting.
    void InstallBindings(Dravo::Di::ModuleInject& inject) override;
};

}  // namespace Tutorial::Step3_Hook::Hook
