#include "framework/presentation/utilities/Commander.h"

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

void Commander::Done() {
    std::lock_guard lock(_lockObject);
    if (!_asyncSubject || _asyncSubject->IsCompleted()) return;
    // Told through a share of the subject, which a subscriber disposing the gate cannot free.
    const rx::Observer<rx::Unit> subject = _asyncSubject->AsObserver();
    subject.OnNext(rx::Unit{});
    subject.OnCompleted();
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
