/*
 * Turns a list of keys into one bus receiver per key, each completing on the first announcement
 * that matches it. The watcher calls Add through the callback given to its constructor, and
 * Dispose takes the receivers off again.
 */
#include "framework/core/quest/BuildQuest.h"

#include <utility>

#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/First.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::Quest {

// The callback reads the member Quests, since the parameter has been moved from; Quests is
// declared first and so is filled before the watcher exists.
BuildQuest::BuildQuest(std::vector<lang::Convertible> quests)
    : Quests(std::move(quests)),
      _eventWatcher([this](Event::IReadOnlyAsyncEventBus<rx::Unit>& bus) { Add(bus, Quests); }) {}

void BuildQuest::Add(Event::IReadOnlyAsyncEventBus<rx::Unit>& bus,
                     const std::vector<lang::Convertible>& quests) {
    using Message = Event::FreeEvent<lang::Convertible, lang::Object>::Message;
    const rx::Observable<Message> announcements = _event.ReceiveAsObservable();
    for (const lang::Convertible& quest : quests) {
        _compositeDisposable.Add(bus.Recieve([announcements, quest](const rx::Unit&) {
            return announcements.Where([quest](const Message& message) { return message->Key() == quest; })
                .First()
                .AsUnitObservable();
        }));
    }
}

void BuildQuest::Dispose() {
    _compositeDisposable.Clear();
    _eventWatcher.Dispose();
}

}  // namespace Dravo::Quest
