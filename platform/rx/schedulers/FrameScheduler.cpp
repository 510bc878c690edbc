#include "platform/rx/FrameScheduler.h"

namespace rx {

namespace {
FrameScheduler* g_current = nullptr;
}

FrameScheduler* FrameScheduler::Current() { return g_current; }

FrameScheduler::Installation::Installation(FrameScheduler& scheduler) : previous_(g_current) { g_current = &scheduler; }
FrameScheduler::Installation::~Installation() { g_current = previous_; }

ScheduledWorkPtr FrameScheduler::Every(FramePhase phase, Action action) {
    auto work = std::make_shared<ScheduledWork>();
    every_[static_cast<int>(phase)].push_back({work, std::move(action)});
    return work;
}

ScheduledWorkPtr FrameScheduler::At(double due, TimeKind kind, Action action) {
    auto work = std::make_shared<ScheduledWork>();
    timers_[static_cast<int>(kind)].emplace(TimedKey{due, sequence_++}, Item{work, std::move(action)});
    return work;
}

ScheduledWorkPtr FrameScheduler::AtFrame(std::int64_t frame, FramePhase phase, Action action) {
    auto work = std::make_shared<ScheduledWork>();
    frames_[static_cast<int>(phase)].emplace(FrameKey{frame, sequence_++}, Item{work, std::move(action)});
    return work;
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
    // Work added while running starts next frame: only the entries present now run.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i].Work->IsCancelled()) continue;
        auto run = list[i].Run;  // the list may grow (and move) during the call
        run();
    }
    std::erase_if(list, [](const Item& item) { return item.Work->IsCancelled(); });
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
        Item item = std::move(it->second);
        it = queue.erase(it);
        if (!item.Work->IsCancelled()) item.Run();
        it = queue.begin();
    }
}

void FrameScheduler::RunTimers(TimeKind kind) {
    auto& queue = timers_[static_cast<int>(kind)];
    const double now = Now(kind);
    while (!queue.empty() && queue.begin()->first.Due <= now) {
        Item item = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        if (!item.Work->IsCancelled()) item.Run();
    }
}

std::size_t FrameScheduler::PendingCount() const {
    std::size_t n = 0;
    for (const auto& list : every_)
        for (const auto& item : list)
            if (!item.Work->IsCancelled()) ++n;
    for (const auto& queue : frames_)
        for (const auto& [key, item] : queue)
            if (!item.Work->IsCancelled()) ++n;
    for (const auto& queue : timers_)
        for (const auto& [key, item] : queue)
            if (!item.Work->IsCancelled()) ++n;
    return n;
}

}  // namespace rx
