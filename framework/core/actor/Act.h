#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/actor/CommonInformation.h"
#include "framework/core/container/BaseManager.h"
#include "framework/core/datatypes/IReadOnlyMultiDictionary.h"
#include "framework/core/datatypes/MultiDictionary.h"
#include "framework/core/event/anchor/AnchorEvent.h"
#include "framework/core/event/anchor/AnchorEventResult.h"

namespace Dravo::Actor {

class ActorBase;

// The registry of live actors, by name and by category. Actors announce themselves on Add when
// they wake, and on the event Add answers with (Destroyed) when they are destroyed.
//
// An actor is removed under the name and category it was registered with, so renaming or
// recategorising a live actor does not break its removal. A destruction announced for an actor
// this registry does not hold (registered with an earlier Act) changes nothing.
class Act : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Act();
    ~Act() override;

    enum class EventEnum { Add = 0, Destroyed = 1 };
    using ActorEvent = Event::AnchorEvent<EventEnum, ActorBase*>;

    Event::AnchorEventResult<EventEnum, ActorBase*, std::shared_ptr<ActorEvent>> Add{
        EventEnum::Add, [](ActorBase* const&) { return Destroyed(); }};

    // One for the process, made on first use.
    static const std::shared_ptr<ActorEvent>& Destroyed();

    Utilities::IReadOnlyMultiDictionary<std::string, ActorBase*>& NameDictionary() const {
        return _nameDictionary;
    }
    Utilities::IReadOnlyMultiDictionary<std::string, ActorBase*>& CategoryDictionary() const {
        return _categoryDictionary;
    }
    // Every registered actor once: those of the names, then those of the categories, each at its
    // first place.
    std::vector<ActorBase*> Actors() const;

protected:
    void InstallBindings(Di::ModuleInject& inject) override;

private:
    struct Registration {
        ActorBase* Actor;
        CommonInformation FiledUnder;
    };

    void Register(ActorBase* actor);
    void Unregister(ActorBase* actor);

    Utilities::MultiDictionary<std::string, ActorBase*> _nameDictionary;
    Utilities::MultiDictionary<std::string, ActorBase*> _categoryDictionary;
    std::vector<Registration> registrations_;
};

}  // namespace Dravo::Actor
