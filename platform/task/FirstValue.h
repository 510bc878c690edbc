#pragma once

#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/detail/FirstValueAwaiter.h"

namespace task {

// The first value of a stream, subscribed when the task is awaited (a synchronous stream ends it
// inside that call) and unsubscribed once it has one. The stream's error is rethrown; a stream
// that completes with no value raises lang::InvalidOperationException; canceling the token ends
// the wait with lang::OperationCanceledException. A wait on a stream that will never call again
// is held by the stream's source: it goes when that source lets its subscribers go.
template <typename T>
Task<T> FirstValue(rx::Observable<T> source, CancellationToken token = {}) {
    co_return co_await detail::FirstValueAwaiter<T>(std::move(source), std::move(token));
}

}  // namespace task
