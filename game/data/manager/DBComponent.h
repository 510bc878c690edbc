#pragma once

#include "game/data/manager/MasterDataManager.h"
#include "game/data/manager/UserDataManager.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Database {

// The two holders of the data manager, paired once by its hook. Both live on the hook template's
// instance under the manager, so as long as the process; a holder that has gone all the same
// raises the null-reference error rather than handing out a dangling one.
class DBComponent {
public:
    DBComponent(MasterDataManager& master, UserDataManager& user) : master_(master), user_(user) {}

    MasterDataManager& Master() const { return Get(master_); }
    UserDataManager& User() const { return Get(user_); }

private:
    template <class T>
    static T& Get(const engine::Handle<T>& handle) {
        T* held = handle.Get();
        if (held == nullptr) throw lang::NullReferenceException("DBComponent: the holder has been destroyed");
        return *held;
    }

    engine::Handle<MasterDataManager> master_;
    engine::Handle<UserDataManager> user_;
};

}  // namespace Selvora::VxModule::Database
