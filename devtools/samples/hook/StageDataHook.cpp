/*
 * Supplies the sample database with its stage table when the hook runs, and leaves the database
 * alone if the manager is of another type or no table was set.
 */
#include "devtools/samples/hook/StageDataHook.h"

#include "devtools/samples/hook/UserDatabase.h"
#include "platform/engine/log/Debug.h"

namespace Tutorial::Step3_Hook::Hook {

void StageDataHook::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)present;
    auto* database = dynamic_cast<UserDatabase*>(&manager);
    if (database == nullptr || !_productionAsset) {
        engine::Debug::LogError("StageDataHook: needs the sample database and its stage table");
        return;
    }
    // Only the production table is used here; the editor one is not read.
    database->Stage = *_productionAsset;
}

}  // namespace Tutorial::Step3_Hook::Hook
