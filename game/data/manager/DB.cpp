/*
 * Binds the DB to the container, which runs its hooks; they receive the DB through HookPresent and
 * call back SetDatabase, where the first pair stays.
 */
#include "game/data/manager/DB.h"

#include <utility>

#include "framework/core/container/Container.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Handle.h"

namespace Selvora::VxModule::Database {

void DB::Initialize() { (void)Dravo::Di::Container::BindToManager<DB>(); }

void DB::SetDatabase(DBComponent database) {
    if (database_) {
        engine::Debug::LogWarning("DB: the holders are paired already; the new pair is ignored");
        return;
    }
    database_.emplace(std::move(database));
}

// The wrapped type has to stay Handle<DB>, the one DatabaseComponentHook asks `present` for.
lang::Object DB::HookPresent() { return lang::Object::Make(engine::Handle<DB>(this)); }

DB::DB() = default;
DB::~DB() = default;

}  // namespace Selvora::VxModule::Database
