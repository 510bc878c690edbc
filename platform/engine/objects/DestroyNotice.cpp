/*
 * Runs what is bound to an owner's destruction, with fired_ as the switch: before Fire() listeners
 * and disposables are stored, afterwards they are handled on arrival. The observable form is built
 * on Connect, so it follows the same rule.
 */
#include "platform/engine/objects/DestroyNotice.h"

#include <memory>

#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Create.h"

namespace engine {

namespace {
// Logs whatever the call throws, so Fire(), which is noexcept in effect only through this, can go
// on to its next step.
template <typename F>
void Guarded(F&& f, const char* running) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception(), running);
    }
}
}  // namespace

Connection DestroyNotice::Connect(std::function<void()> listener) {
    if (fired_) {
        listener();
        return {};
    }
    return listeners_.Connect(std::move(listener));
}

void DestroyNotice::AddDisposable(rx::Disposable disposable) {
    if (fired_) {
        disposable.Dispose();
        return;
    }
    // A component binds a handful: one block for them, not three growing ones.
    if (disposables_.capacity() == 0) disposables_.reserve(4);
    disposables_.push_back(std::move(disposable));
}

rx::Observable<rx::Unit> DestroyNotice::AsObservable(DestroyNotice& notice, lang::LifeToken::Watcher alive) {
    return rx::Create<rx::Unit>([&notice, alive = std::move(alive)](rx::Observer<rx::Unit> observer) {
        // Checked before `notice` is touched: the reference is captured, and it dangles once the
        // owner has been freed.
        if (alive.expired()) {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        auto connection = std::make_shared<Connection>(notice.Connect([observer] {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        }));
        return rx::Disposable::Create([connection] { connection->Disconnect(); });
    });
}

void DestroyNotice::Fire() {
    if (fired_) return;
    // Set before the listeners run, so one that connects another sees it called at once, and a
    // nested Fire() returns immediately.
    fired_ = true;
    Guarded([&] { listeners_.Emit(); }, "a destroy listener");
    // A disposal may bind more; those are disposed at once by AddDisposable.
    auto disposables = std::move(disposables_);
    disposables_.clear();
    // Each disposal is guarded by itself, so one that throws doesn't keep the later ones from
    // running.
    for (auto& d : disposables) Guarded([&] { d.Dispose(); }, "a disposal bound to a destroyed object");
}

}  // namespace engine
