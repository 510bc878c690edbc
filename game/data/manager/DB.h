#pragma once

#include <optional>

#include "framework/core/container/BaseManager.h"
#include "game/data/manager/DBComponent.h"
#include "platform/lang/Object.h"

namespace Selvora::VxModule::Database {

// The data manager: the container's manager that holds the master-data and user-data holders.
// Its hook (DatabaseComponentHook, in a template of "Hook/DB") pairs the two and stores them as
// Database; nothing else sets it.
class DB : public Dravo::Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    DB();
    ~DB() override;

    // Before the first scene loads: makes the manager, whose hooks run inside the call. Register
    // with engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, ...).
    static void Initialize();

    // Absent until the hook has run.
    const std::optional<DBComponent>& Database() const { return database_; }
    // Set once; a later pair is refused and logged.
    void SetDatabase(DBComponent database);

protected:
    // The hooks are handed the DB itself, as engine::Handle<DB>.
    lang::Object HookPresent() override;

private:
    std::optional<DBComponent> database_;
};

}  // namespace Selvora::VxModule::Database
