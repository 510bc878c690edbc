#pragma once

#include <vector>

#include "framework/core/event/IReadOnlyAsyncEventBus.h"
#include "framework/core/event/anchor/FreeEvent.h"
#include "framework/core/procedure/eventwatcher/EventWatcher.h"
#include "framework/core/procedure/eventwatcher/IEventWatcher.h"
#include "platform/lang/Convertible.h"
#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::Quest {

// A set of quest keys whose watch finishes once every key has been announced on the free events
// keyed by convertible values with object arguments, each at least once and in any order, after
// the watch started. Anyone may announce, with any free event of those two types.
class BuildQuest {
public:
    explicit BuildQuest(std::vector<lang::Convertible> quests);
    BuildQuest(const BuildQuest&) = delete;
    BuildQuest& operator=(const BuildQuest&) = delete;
    ~BuildQuest() { Dispose(); }

    // Registers on the bus one receiver per key: the first announcement of that key.
    void Add(Event::IReadOnlyAsyncEventBus<rx::Unit>& bus, const std::vector<lang::Convertible>& quests);

    Procedure::EventWatcher::IEventWatcher& Watcher() { return _eventWatcher; }

    // Removes the registrations, then disposes the watcher.
    void Dispose();

    // The keys the watch was set up with; changing them later does not change the receivers.
    std::vector<lang::Convertible> Quests;

private:
    // Declared before the watcher, whose construction registers the receivers.
    rx::CompositeDisposable _compositeDisposable;
    // Never published on by the quest set itself.
    Event::FreeEvent<lang::Convertible, lang::Object> _event{true};
    Procedure::EventWatcher::EventWatcher _eventWatcher;
};

}  // namespace Dravo::Quest
