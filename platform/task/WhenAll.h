#pragma once

#include <utility>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/detail/JoinAwaiter.h"

namespace task {

// Starts all the tasks (in order, each up to its first wait) and ends when all have ended, or
// with the first failure (a cancellation included) as soon as it happens; the others run on.
// Lazy like any task.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) { co_await detail::JoinAwaiter<void>(tasks); }

// The values in the order of the tasks.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::JoinAwaiter<T>(tasks);
    std::vector<T> values;
    values.reserve(tasks.size());
    for (Task<T>& task : tasks) values.push_back(co_await task);
    co_return values;
}

template <typename... Rest>
Task<void> WhenAll(Task<void> first, Rest... rest) {
    std::vector<Task<void>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

}  // namespace task
