/*
 * Tests a registry that files actors by name and by category when they wake and takes them out
 * when they are destroyed. Small actor classes stand in for the ways an actor can get its
 * information: preset values, the class name as a fallback, or an override. Tests place them on
 * new objects, destroy some and run a frame, then compare the registry's two dictionaries and its
 * flat list. One test skips the engine and publishes the add and destroyed events by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/actor/Act.h"
#include "framework/core/actor/ActorBase.h"
#include "framework/core/actor/editable/EditableActor.h"
#include "framework/core/container/DiExtends.h"
#include "platform/engine/objects/Objects.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Actor::Act;
using Dravo::Actor::ActorBase;

// Information as the scene would have set it before the actor wakes.
class Walker : public ActorBase {
public:
    // Runs before the actor wakes, because Place forwards its arguments to the constructor. An
    // empty name is replaced by the class name on waking, and an empty category leaves "Default"
    // in force.
    explicit Walker(std::string name = "", std::string category = "") {
        Information.SetName(std::move(name));
        if (!category.empty()) Information.SetCategory(std::move(category));
    }
};

// Fills its information its own way instead of taking the class name.
class Visitor : public ActorBase {
public:
    void OverWriteInformation() override {
        Information = Dravo::Actor::CommonInformation("guest", "Visitors");
    }
};

// The least an editable actor must implement to be created. It sets no information, so it should
// be filed under its class name like a plain actor.
class Door : public Dravo::Actor::Editable::EditableActor {
public:
    std::shared_ptr<Dravo::Actor::Editable::IArea> Area() const override { return area_; }
    void SetArea(std::shared_ptr<Dravo::Actor::Editable::IArea> area) override { area_ = std::move(area); }
    void Play() override {}
    void Edit() override {}

private:
    std::shared_ptr<Dravo::Actor::Editable::IArea> area_;
};

class ActTest : public qx::testing::EngineTest {
protected:
    Act& Registry() { return Dravo::Di::DiExtends::GetManager<Act>(*this); }

    // Every object gets the same name, "actor", so a registry key can't have come from the object.
    template <class T, class... Args>
    T* Place(Args&&... args) {
        return engine::GameObject::Create("actor").AddComponent<T>(std::forward<Args>(args)...);
    }
    // Returns a copy, so a result keeps its contents when the registry changes later.
    std::vector<ActorBase*> Under(const std::string& name) { return *Registry().NameDictionary()[name]; }
    std::vector<ActorBase*> In(const std::string& category) {
        return *Registry().CategoryDictionary()[category];
    }
};

TEST_F(ActTest, ActorsAreFiledByNameAndCategoryAsTheyWake) {
    struct Case {
        ActorBase* actor;
        std::string name;
        std::string category;
    };
    // All four actors are awake before the first check, so each lookup also shows that the others
    // were not filed under the wrong name.
    const Case cases[] = {
        {Place<Walker>(), "Walker", "Default"},
        {Place<Walker>("Rin", "Staff"), "Rin", "Staff"},
        {Place<Visitor>(), "guest", "Visitors"},
        {Place<Door>(), "Door", "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actor->CommonInformation().Name(), c.name);
        EXPECT_EQ(Under(c.name), std::vector<ActorBase*>{c.actor});
        EXPECT_TRUE(Registry().CategoryDictionary().Contains(c.category, c.actor));
    }
    EXPECT_EQ(Registry().Actors().size(), 4U);
}

TEST_F(ActTest, NamesakesAreBothListedAndActorsOnce) {
    ActorBase* first = Place<Walker>("Rin", "Staff");
    ActorBase* second = Place<Walker>("Rin", "Staff");

    // Both lists keep the order of registration, first before second.
    EXPECT_EQ(Under("Rin"), (std::vector<ActorBase*>{first, second}));
    EXPECT_EQ(Registry().Actors(), (std::vector<ActorBase*>{first, second}));
}

TEST_F(ActTest, DestroyingRemovesFromBothAndKeepsTheEmptyKeys) {
    ActorBase* gone = Place<Walker>("Rin", "Staff");
    ActorBase* stays = Place<Walker>("Mio", "Staff");

    engine::Destroy(&gone->gameObject());
    // Destroy is deferred, so the registry is told only once a frame has run.
    RunFrames(1);

    EXPECT_TRUE(Registry().NameDictionary().ContainsKey("Rin"));
    EXPECT_TRUE(Under("Rin").empty());
    EXPECT_EQ(In("Staff"), std::vector<ActorBase*>{stays});
    EXPECT_EQ(Registry().Actors(), std::vector<ActorBase*>{stays});
}

TEST_F(ActTest, ARenamedActorIsRemovedUnderTheNameItWasRegisteredWith) {
    Walker* renamed = Place<Walker>("Rin", "Staff");
    // The registry must remember the keys it used: looking the actor up by its current name would
    // search under "Renamed" and leave a dead pointer under "Rin".
    renamed->Information.SetName("Renamed");
    renamed->Information.SetCategory("Elsewhere");

    engine::Destroy(&renamed->gameObject());
    RunFrames(1);

    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(Under("Rin").empty());
    EXPECT_TRUE(In("Staff").empty());
    EXPECT_FALSE(Registry().NameDictionary().ContainsKey("Renamed"));
    EXPECT_TRUE(Registry().Actors().empty());
}

TEST_F(ActTest, AddAnswersTheOneDestroyedEvent) {
    int destroyed = 0;
    auto sub = Act::Destroyed()->ReceiveAsObservable().Subscribe([&](const auto&) { ++destroyed; });
    Walker outsider;  // never woken: published by hand

    EXPECT_EQ(Registry().Add.Publish(&outsider, false), Act::Destroyed());
    // An actor that has not woken has had no class name filled in, so it is filed under the empty
    // string.
    EXPECT_EQ(Under("").size(), 1U);
    // The event that Add returned is the one that undoes the registration. It must be published
    // before the local actor goes out of scope, or the registry would keep a pointer to it.
    Act::Destroyed()->Publish(&outsider, false);

    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(Under("").empty());
}

TEST_F(ActTest, GenerationIdIsMadeOnceAndASetOneIsKept) {
    Walker* actor = Place<Walker>();
    const std::string id = actor->GenerationId();

    EXPECT_EQ(actor->GenerationId(), id);
    // A generated id is 32 lowercase hex digits without dashes. It is made on the first request
    // and then kept, so two reads of one actor agree while two fresh ids differ.
    ASSERT_EQ(id.size(), 32U);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(ActorBase::GenerateGuid(), ActorBase::GenerateGuid());
    actor->SetGenerationId("kept");
    EXPECT_EQ(actor->GenerationId(), "kept");
}

}  // namespace
