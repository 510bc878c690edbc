#include "platform/rx/schedulers/FrameScheduler.h"

#include <algorithm>

namespace rx {

namespace {
FrameScheduler* g_current = nullptr;
}

FrameScheduler* FrameScheduler::Current() { return g_current; }

FrameScheduler::Installation::Installation(FrameScheduler& scheduler) : previous_(g_current) {
    g_current = &scheduler;
}
FrameScheduler::Installation::~Installation() { g_current = previous_; }

FrameScheduler::~FrameScheduler() {
    // Releasing an action may end subscriptions that cancel other work here: collect first.
    std::vector<ScheduledWorkPtr> pending;
    for (auto& list : every_) pending.insert(pending.end(), list.begin(), list.end());
    for (auto& queue : frames_)
        for (auto& [key, work] : queue) pending.push_back(work);
    for (auto& queue : timers_)
        for (auto& [key, work] : queue) pending.push_back(work);
    for (auto& work : pending) work->Cancel();
}

ScheduledWorkPtr FrameScheduler::Every(FramePhase phase, Action action) {
    auto work = std::make_shared<ScheduledWork>(std::move(action));
    every_[static_cast<int>(phase)].push_back(work);
    return work;
}

ScheduledWorkPtr FrameScheduler::At(double due, TimeKind kind, Action action) {
    auto work = std::make_shared<ScheduledWork>(std::move(action));
    timers_[static_cast<int>(kind)].emplace(TimedKey{due, sequence_++}, work);
    return work;
}

ScheduledWorkPtr FrameScheduler::AtFrame(std::int64_t frame, FramePhase phase, Action action) {
    auto work = std::make_shared<ScheduledWork>(std::move(action));
    frames_[static_cast<int>(phase)].emplace(FrameKey{frame, sequence_++}, work);
    return work;
}

void FrameScheduler::Run(ScheduledWork& work, bool once) {
    if (work.cancelled_ || !work.action_) return;
    struct Running {
        ScheduledWork& work;
        bool once;
        explicit Running(ScheduledWork& w, bool o) : work(w), once(o) { work.running_ = true; }
        ~Running() {
            work.running_ = false;
            if (once) work.cancelled_ = true;
            if (work.cancelled_) work.Release();
        }
    } running(work, once);
    if (!failureHandler_) {
        work.action_();
        return;
    }
    try {
        work.action_();
    } catch (...) {
        failureHandler_(std::current_exception());
    }
}

void FrameScheduler::RunPhase(FramePhase phase) {
    RunEvery(phase);
    RunFrameWork(phase);
    if (phase == FramePhase::Update) {
        RunTimers(TimeKind::Scaled);
        RunTimers(TimeKind::Unscaled);
    }
}

void FrameScheduler::RunEvery(FramePhase phase) {
    auto& list = every_[static_cast<int>(phase)];
    // Work added while running starts next frame: only the entries present now run. The list may
    // grow (and move) during a call; the work objects themselves stay put.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        ScheduledWork* work = list[i].get();
        Run(*work, false);
    }
    std::erase_if(list, [](const ScheduledWorkPtr& work) { return work->IsCancelled(); });
}

void FrameScheduler::RunFrameWork(FramePhase phase) {
    auto& queue = frames_[static_cast<int>(phase)];
    // Only work due by this frame and registered before this pass; later registrations for the
    // same frame wait for the next pass of the phase.
    const std::uint64_t limit = sequence_;
    for (auto it = queue.begin(); it != queue.end() && it->first.Frame <= clock_.FrameCount;) {
        if (it->first.Sequence >= limit) {
            ++it;
            continue;
        }
        ScheduledWorkPtr work = std::move(it->second);
        queue.erase(it);
        Run(*work, true);
        it = queue.begin();
    }
}

void FrameScheduler::RunTimers(TimeKind kind) {
    auto& queue = timers_[static_cast<int>(kind)];
    // A due time computed as start + period rounds differently from the clock's n * delta; without
    // the slack a timer due exactly at a frame's time would now and then wait one frame more.
    constexpr double kSlack = 1e-9;
    const double now = Now(kind) + kSlack;
    while (!queue.empty() && queue.begin()->first.Due <= now) {
        ScheduledWorkPtr work = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        Run(*work, true);
    }
}

std::size_t FrameScheduler::PendingCount() const {
    std::size_t n = 0;
    for (const auto& list : every_)
        for (const auto& work : list)
            if (!work->IsCancelled()) ++n;
    for (const auto& queue : frames_)
        for (const auto& [key, work] : queue)
            if (!work->IsCancelled()) ++n;
    for (const auto& queue : timers_)
        for (const auto& [key, work] : queue)
            if (!work->IsCancelled()) ++n;
    return n;
}

}  // namespace rx
