/*
 * Builds the hook template and passes the holders living on it to the DB. The registered builder
 * puts both holders and the hook on one object and links them through SetHolders; Hook later wraps
 * them in a DBComponent for DB::SetDatabase. Hooks run inside Initialize, so the template has to
 * be registered before it.
 */
#include "game/data/manager/DatabaseComponentHook.h"

#include <string>

#include "game/data/manager/DB.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"

namespace Selvora::VxModule::Database {

void DatabaseComponentHook::Initialize() { DB::Initialize(); }

void DatabaseComponentHook::RegisterTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(std::string(TemplatePath), [](engine::GameObject& root) {
        MasterDataManager* master = root.AddComponent<MasterDataManager>();
        UserDataManager* user = root.AddComponent<UserDataManager>();
        DatabaseComponentHook* hook = root.AddComponent<DatabaseComponentHook>();
        // Without both holders the hook's handles stay unset, and Hook then logs the lack instead
        // of storing half a pair.
        if (master != nullptr && user != nullptr && hook != nullptr) hook->SetHolders(*master, *user);
    });
}

void DatabaseComponentHook::SetHolders(MasterDataManager& master, UserDataManager& user) {
    master_ = engine::Handle<MasterDataManager>(master);
    user_ = engine::Handle<UserDataManager>(user);
}

void DatabaseComponentHook::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)manager;
    const engine::Handle<DB>* db = present.As<engine::Handle<DB>>();
    if (db == nullptr || db->Get() == nullptr) {
        engine::Debug::LogError("DatabaseComponentHook: the hook was not handed the DB manager");
        return;
    }
    // Checked before pairing because DBComponent's constructor takes references, which cannot be
    // formed from a null holder.
    if (master_.Get() == nullptr || user_.Get() == nullptr) {
        engine::Debug::LogError("DatabaseComponentHook: the template lacks a data holder");
        return;
    }
    (*db)->SetDatabase(DBComponent(*master_.Get(), *user_.Get()));
}

}  // namespace Selvora::VxModule::Database
