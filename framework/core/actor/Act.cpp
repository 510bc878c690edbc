/*
 * Keeps two dictionaries and a list of registrations in step, driven by two subscriptions made
 * when the bindings are installed. An actor published on Add goes into all three, with a copy of
 * its information as the keys; the same actor published on Destroyed is looked up in the list and
 * taken out again. The list is what ties an actor to the keys it was filed under.
 */
#include "framework/core/actor/Act.h"

#include <algorithm>

#include "framework/core/actor/ActorBase.h"

namespace Dravo::Actor {

const std::shared_ptr<Act::ActorEvent>& Act::Destroyed() {
    static const std::shared_ptr<ActorEvent> destroyed = std::make_shared<ActorEvent>(EventEnum::Destroyed);
    return destroyed;
}

std::vector<ActorBase*> Act::Actors() const {
    std::vector<ActorBase*> actors;
    // Register puts an actor in both dictionaries, so the second pass usually meets it again; the
    // search drops the repeat.
    for (const auto* dictionary : {&_nameDictionary, &_categoryDictionary})
        for (ActorBase* actor : dictionary->ValueSelectMany())
            if (std::find(actors.begin(), actors.end(), actor) == actors.end()) actors.push_back(actor);
    return actors;
}

void Act::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    Add.ReceiveAsObservable()
        .Subscribe([this](const ActorEvent::Message& message) { Register(message->Argument()); })
        .AddTo(gameObject());
    Destroyed()
        ->ReceiveAsObservable()
        .Subscribe([this](const ActorEvent::Message& message) { Unregister(message->Argument()); })
        .AddTo(gameObject());
}

void Act::Register(ActorBase* actor) {
    const CommonInformation filed = actor->Information.Clone();
    _nameDictionary.Add(filed.Name(), actor);
    _categoryDictionary.Add(filed.Category(), actor);
    registrations_.push_back({actor, filed});
}

void Act::Unregister(ActorBase* actor) {
    // Takes the earliest entry, so an actor registered twice keeps its later one.
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                    [actor](const Registration& r) { return r.Actor == actor; });
    if (found == registrations_.end()) return;
    _nameDictionary.Remove(found->FiledUnder.Name(), actor);
    _categoryDictionary.Remove(found->FiledUnder.Category(), actor);
    // Comes last, because the two removals above read their keys through this iterator.
    registrations_.erase(found);
}

Act::Act() = default;
Act::~Act() = default;

}  // namespace Dravo::Actor
