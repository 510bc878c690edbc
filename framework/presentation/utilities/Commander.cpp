#include "framework/presentation/utilities/Commander.h"

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

void Commander::Done() {
    std::lock_guard lock(_lockObject);
    if (!_asyncSubject || _asyncSubject->IsCompleted()) return;
    _asyncSubject->OnNext(rx::Unit{});
    _asyncSubject->OnCompleted();
    _isCompleted.SetValue(true);
}

rx::Disposable Commander::Subscribe(rx::Observer<rx::Unit> observer) {
    std::lock_guard lock(_lockObject);
    if (!_asyncSubject) throw lang::ObjectDisposedException("Commander");
    return _asyncSubject->AsObservable().Subscribe(std::move(observer));
}

void Commander::Dispose() {
    std::lock_guard lock(_lockObject);
    _asyncSubject.reset();
}

}  // namespace Dravo::Utilities
