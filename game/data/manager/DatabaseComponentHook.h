#pragma once

#include <string_view>

#include "framework/core/hook/Hooker.h"
#include "game/data/manager/MasterDataManager.h"
#include "game/data/manager/UserDataManager.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/Object.h"

namespace engine {
class Resources;
}

namespace Selvora::VxModule::Database {

// The data manager's hook: its template carries the two holders beside it, and the hook pairs
// them into the manager's Database.
class DatabaseComponentHook : public Dravo::Hook::Hooker {
public:
    static constexpr std::string_view TemplatePath = "Hook/DB/Database";

    // As DB::Initialize: whichever runs second finds the manager made.
    static void Initialize();
    // The hook template: one object with the master-data holder, the user-data holder and this
    // hook pointing at both. Content registers it; throws lang::ArgumentException when it is
    // registered already.
    static void RegisterTemplate(engine::Resources& resources);

    // Set by the template.
    void SetHolders(MasterDataManager& master, UserDataManager& user);

    // `present` is the DB (engine::Handle<DB>).
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

private:
    engine::Handle<UserDataManager> user_;
    engine::Handle<MasterDataManager> master_;
};

}  // namespace Selvora::VxModule::Database
