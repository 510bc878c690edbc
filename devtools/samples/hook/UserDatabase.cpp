#include "devtools/samples/hook/UserDatabase.h"

#include "platform/engine/log/Debug.h"
#include "platform/rx/operators/Concat.h"
#include "platform/rx/operators/ContinueWith.h"

namespace Tutorial::Step3_Hook::Hook {

void UserDatabase::InstallBindings(Dravo::Di::ModuleInject& inject) {
    Database::InstallBindings(inject);
    StageRecord->AddTo(*this);
    UserRecord->AddTo(*this);
    // A load that fails (a stored text that is not JSON) keeps the record's defaults; the sample
    // leaves the error to the log.
    auto logged = [](const char* record) {
        return [record](std::exception_ptr error) { engine::Debug::LogException(error, record); };
    };
    StageRecord->LoadAsObservable().Subscribe([](rx::Unit) {}, logged("the stage record's load")).AddTo(*this);
    UserRecord->LoadAsObservable().Subscribe([](rx::Unit) {}, logged("the user record's load")).AddTo(*this);
}

rx::Observable<rx::Unit> UserDatabase::SaveAsObservable() {
    Hook::UserRecord* user = UserRecord.get();
    return StageRecord->SaveAsObservable().ContinueWith([user](rx::Unit) { return user->SaveAsObservable(); });
}

}  // namespace Tutorial::Step3_Hook::Hook
