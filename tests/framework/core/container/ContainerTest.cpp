/*
 * Checks how Container finds, creates, starts and deletes managers and modules that live as
 * objects under one persistent root. Recording managers append their start-up steps to the shared
 * trace and then call duringStartUp, through which a test can request another manager or throw in
 * the middle of a start-up. The tests compare the trace and the names of the root's children to
 * see what ran and what remained. Both shared variables are reset by the fixture, so no test
 * inherits another's steps or hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/Container.h"
#include "framework/core/container/Database.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/hook/Hooker.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "tests/platform/rx/RxTesting.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Di::BaseManager;
using Dravo::Di::Container;
using Dravo::Di::DiExtends;
using Dravo::Di::ModuleInject;
using Dravo::Di::Scope;

// What the managers of these tests did, and what they are told to do during their start-up.
std::vector<std::string> trace;
// Called synchronously from within a start-up step, so an exception thrown here leaves through
// that step. It may be empty, and callers check for that.
std::function<void(const std::string& step)> duringStartUp;

// Passing the derived class as Self gives the steps its name, so traces of nested start-ups can be
// told apart.
template <class Self>
class Recording : public BaseManager {
protected:
    void Step(const std::string& step) {
        // Recorded before the hook runs, so a step that the hook makes fail still appears in the
        // trace.
        trace.push_back(Dravo::TypeName<Self>() + "." + step);
        if (duringStartUp) duringStartUp(Dravo::TypeName<Self>() + "." + step);
    }
    void InstallBindings(ModuleInject& inject) override {
        // The base installs its bindings before the hook can request other managers or throw.
        BaseManager::InstallBindings(inject);
        Step("InstallBindings");
    }
    void SetupLifeCycle(Scope& scope) override {
        (void)scope;
        Step("SetupLifeCycle");
    }
    void Hooked() override { Step("Hooked"); }
};

class AudioManager : public Recording<AudioManager> {};
class NetworkManager : public Recording<NetworkManager> {};

// Abstract, so Container can return an existing member for this type but cannot create one.
class Family : public BaseManager {
public:
    virtual int Member() const = 0;
};
class ElderMember : public Family {
public:
    int Member() const override { return 1; }
};
class YoungerMember : public Family {
public:
    int Member() const override { return 2; }
};

// Writes nothing to the trace; its start-up can only be made to fail through the hook, in Hooked.
class DataFacade : public Dravo::Semantic::Database<DataFacade> {
protected:
    void Hooked() override {
        if (duringStartUp) duringStartUp("DataFacade.Hooked");
    }
};

class ContainerTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
        duringStartUp = nullptr;
    }
    void TearDown() override {
        // Hooks capture locals of the test body by reference, and those are gone by now, so the
        // hook is cleared before the engine is taken down.
        duringStartUp = nullptr;
        EngineTest::TearDown();
    }

    // Lists direct children only, in sibling order. Inactive ones are included.
    static std::vector<std::string> ChildNames(const engine::GameObject& object) {
        std::vector<std::string> names;
        for (int i = 0; i < object.transform().childCount(); ++i)
            names.push_back(object.transform().GetChild(i).gameObject().name());
        return names;
    }
};

TEST_F(ContainerTest, TwoRequestsGiveOneManagerStartedOnce) {
    AudioManager& first = DiExtends::GetManager<AudioManager>(this);
    AudioManager& second = Container::BindToManager<AudioManager>();

    EXPECT_EQ(&first, &second);
    // Two requests through different entry points leave a single set of three steps, in the order
    // a manager goes through them.
    EXPECT_EQ(trace, (std::vector<std::string>{"AudioManager.InstallBindings", "AudioManager.SetupLifeCycle",
                                               "AudioManager.Hooked"}));
    engine::GameObject& root = Container::GetRootObject();
    EXPECT_EQ(root.name(), "DontDestroyedManager (QX)");
    EXPECT_EQ(root.scene(), GetEngine().Scenes().persistentScene());
    EXPECT_EQ(first.gameObject().name(), "AudioManager (QX)");
    EXPECT_EQ(first.transform().parent(), &root.transform());
    ASSERT_NE(first.inject(), nullptr);
    ASSERT_NE(first.scope(), nullptr);
}

TEST_F(ContainerTest, ARequestFromInsideTheStartUpReturnsTheManagerBeingStarted) {
    AudioManager* inner = nullptr;
    duringStartUp = [&](const std::string& step) {
        // The manager can already be found while it is starting, so this request neither recurses
        // nor makes a second one.
        if (step == "AudioManager.SetupLifeCycle") inner = &Container::BindToManager<AudioManager>();
        if (step == "AudioManager.InstallBindings") (void)Container::BindToManager<NetworkManager>();
    };
    AudioManager& outer = Container::BindToManager<AudioManager>();

    EXPECT_EQ(inner, &outer);
    // A manager asked for during another's start-up is made and started, nested, at once.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"AudioManager.InstallBindings", "NetworkManager.InstallBindings",
                                        "NetworkManager.SetupLifeCycle", "NetworkManager.Hooked",
                                        "AudioManager.SetupLifeCycle", "AudioManager.Hooked"}));
}

TEST_F(ContainerTest, ADeletedManagerStaysForTheFrameAndIsMadeAfreshAfterIt) {
    AudioManager* old = &Container::BindToManager<AudioManager>();
    rx::testing::Recorder<rx::Unit> deleted;
    auto deletion = Container::DeleteManager<AudioManager>().Subscribe(deleted.AsObserver());
    EXPECT_EQ(deleted.Text(), "u,|");
    // The delete stream has already completed, yet the old manager is still returned until the
    // frame ends.
    EXPECT_EQ(&Container::BindToManager<AudioManager>(), old);

    RunFrames(1);
    trace.clear();
    engine::Handle<AudioManager> fresh(&Container::BindToManager<AudioManager>());
    EXPECT_EQ(fresh->gameObject().name(), "AudioManager (QX)");
    // The new manager could be placed at the old address, so comparing pointers would prove
    // nothing; the three fresh start-up steps do.
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(ChildNames(Container::GetRootObject()), (std::vector<std::string>{"AudioManager (QX)"}));

    rx::testing::Recorder<rx::Unit> missing;
    auto none = Container::DeleteManager<NetworkManager>().Subscribe(missing.AsObserver());
    // Deleting a manager that does not exist reports the error through the stream instead of
    // throwing at the call.
    EXPECT_EQ(missing.Text(), "#Exception of type 'MissingDeleteException' was thrown.");
}

TEST_F(ContainerTest, AnInactiveManagerIsNotFound) {
    AudioManager& first = Container::BindToManager<AudioManager>();
    // Only active managers are searched, so the next request makes a second one beside the first,
    // which stays under the root.
    first.gameObject().SetActive(false);
    AudioManager& second = Container::BindToManager<AudioManager>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(ChildNames(Container::GetRootObject()),
              (std::vector<std::string>{"AudioManager (QX)", "AudioManager (QX)"}));
}

TEST_F(ContainerTest, ABaseTypeRequestTakesTheFirstMatch) {
    // With no member present there is nothing to find, and an abstract type cannot be made, so the
    // request throws.
    EXPECT_THROW((void)Container::BindToManager<Family>(), Container::MissingDeleteException);

    YoungerMember& younger = Container::BindToManager<YoungerMember>();
    (void)Container::BindToManager<ElderMember>();
    // The younger member was created first and so is the earlier child, which gives 2 and not the
    // elder's 1.
    EXPECT_EQ(Container::BindToManager<Family>().Member(), 2);

    // Depth first below the root: a manager nested under an earlier child comes before a later
    // child of the root.
    younger.gameObject().SetActive(false);
    // The inactive younger member is passed over and the search reaches the elder.
    EXPECT_EQ(Container::BindToManager<Family>().Member(), 1);
}

TEST_F(ContainerTest, ADestroyedRootIsMadeAgainWithNewManagers) {
    AudioManager* old = &Container::BindToManager<AudioManager>();
    engine::GameObject* oldRoot = &Container::GetRootObject();
    // Takes effect at once and takes the managers under the root with it, so old must not be
    // dereferenced from here on.
    engine::DestroyImmediate(oldRoot);

    engine::Handle<AudioManager> fresh(&Container::BindToManager<AudioManager>());
    EXPECT_NE(fresh.Get(), nullptr);
    EXPECT_EQ(fresh->transform().parent(), &Container::GetRootObject().transform());
    EXPECT_EQ(ChildNames(Container::GetRootObject()), (std::vector<std::string>{"AudioManager (QX)"}));
    (void)old;
}

TEST_F(ContainerTest, AFailedStartUpLeavesNothingAndTheNextRequestStartsAfresh) {
    // The audio manager asks for the network manager while installing its bindings.
    struct Case {
        std::string failingStep;
        std::vector<std::string> steps;
        std::vector<std::string> survivors;
    };
    // The first two cases fail in the audio manager after the nested network manager has completed
    // its start-up, so that one survives. In the last, the error passes out of the nested request
    // through the audio manager's InstallBindings, and neither remains.
    const std::vector<Case> cases = {
        {"AudioManager.InstallBindings",
         {"AudioManager.InstallBindings", "NetworkManager.InstallBindings", "NetworkManager.SetupLifeCycle",
          "NetworkManager.Hooked"},
         {"NetworkManager (QX)"}},
        {"AudioManager.Hooked",
         {"AudioManager.InstallBindings", "NetworkManager.InstallBindings", "NetworkManager.SetupLifeCycle",
          "NetworkManager.Hooked", "AudioManager.SetupLifeCycle", "AudioManager.Hooked"},
         {"NetworkManager (QX)"}},
        // Failing inside another manager's start-up takes that one down too.
        {"NetworkManager.SetupLifeCycle",
         {"AudioManager.InstallBindings", "NetworkManager.InstallBindings", "NetworkManager.SetupLifeCycle"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingStep);
        // Clears what the previous case left; a surviving network manager would otherwise be found
        // and its steps would be absent from the trace.
        Restart();
        trace.clear();
        duringStartUp = [&](const std::string& step) {
            // The nested request comes before the throw, so when InstallBindings is the failing
            // step the network manager is already fully started.
            if (step == "AudioManager.InstallBindings") (void)Container::BindToManager<NetworkManager>();
            if (step == c.failingStep) throw lang::InvalidOperationException("failed: " + step);
        };

        try {
            (void)Container::BindToManager<AudioManager>();
            ADD_FAILURE() << "the start-up error did not reach the caller";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), "failed: " + c.failingStep);
        }
        EXPECT_EQ(trace, c.steps);
        // No frame has run since the failure, so the manager that failed must be removed
        // immediately and not at the end of the frame.
        EXPECT_EQ(ChildNames(Container::GetRootObject()), c.survivors);

        // Without this the retry would fail at the same step. It also stops the nested request, so
        // the new trace holds the audio manager's steps alone.
        duringStartUp = nullptr;
        trace.clear();
        AudioManager& again = Container::BindToManager<AudioManager>();
        EXPECT_TRUE(again.isActiveAndEnabled());
        EXPECT_EQ(trace.front(), "AudioManager.InstallBindings");
        EXPECT_EQ(trace.back(), "AudioManager.Hooked");
    }
}

TEST_F(ContainerTest, DatabaseInstanceFindsTheSameManagersAndNeverRaises) {
    DataFacade* facade = DataFacade::Instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(&Container::BindToManager<DataFacade>(), facade);
    EXPECT_EQ(facade->gameObject().name(), "DataFacade (QX)");

    // Removes the facade made above; Instance would otherwise find it and never reach the failing
    // start-up.
    Restart();
    duringStartUp = [](const std::string&) { throw lang::InvalidOperationException("facade failed"); };
    // Where BindToManager lets a start-up error through, Instance writes it to the log and returns
    // null, so callers have to check the pointer. The half-started facade is removed as well.
    EXPECT_EQ(DataFacade::Instance(), nullptr);
    EXPECT_TRUE(LogContains("facade failed"));
    EXPECT_EQ(ChildNames(Container::GetRootObject()), std::vector<std::string>{});
}

// A plain component is enough for a module; it has none of the manager start-up steps.
class ModulePart : public engine::Component {};

TEST_F(ContainerTest, ModulesLiveUnderTheirManager) {
    AudioManager& manager = Container::BindToManager<AudioManager>();
    ModulePart& module = Container::BindToModule<ModulePart>(&manager);
    EXPECT_EQ(&Container::BindToModule<ModulePart>(&manager), &module);
    EXPECT_EQ(module.gameObject().name(), "ModulePart (QX)");
    EXPECT_EQ(module.transform().parent(), &manager.transform());
    // A module needs an owner to be placed under, so a null manager is refused with an exception.
    EXPECT_THROW((void)Container::BindToModule<ModulePart>(nullptr), Container::MissingDeleteException);

    // Deleting looks on the manager's own object only.
    rx::testing::Recorder<rx::Unit> below;
    // BindToModule put the module on a child object of the manager, so this search misses it and
    // reports an error although the module exists.
    auto a = Container::DeleteModule<AudioManager, ModulePart>().Subscribe(below.AsObserver());
    EXPECT_EQ(below.Text(), "#Exception of type 'MissingDeleteException' was thrown.");
}

}  // namespace
