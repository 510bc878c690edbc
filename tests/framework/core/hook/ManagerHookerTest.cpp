/*
 * Binds managers through the Container and checks how hooks found in registered templates are run
 * on them. The templates are matched to a manager by path, their hooks wake, and each hook that is
 * switched on receives the object from HookPresent and the manager. Hooks and managers write to
 * one trace, which shows the order of these steps and where a throwing hook cuts them off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/Container.h"
#include "framework/core/hook/Hooker.h"
#include "framework/core/hook/ManagerHooker.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Di::BaseManager;
using Dravo::Di::Container;
using Dravo::Hook::Hooker;

// Kept at namespace scope because the container and the templates create the objects that write to
// it. SetUp clears it so that no test sees entries of the one before.
std::vector<std::string> trace;

class HookedManager : public BaseManager {
protected:
    lang::Object HookPresent() override { return lang::Object::Make(std::string("presented")); }
    void Hooked() override { trace.push_back("Hooked"); }
};

class PlainManager : public BaseManager {};

// Records when it wakes and when it is run. The name "throws" makes Hook fail, after its trace
// entry has been written.
class NamedHook : public Hooker {
public:
    NamedHook(std::string name, int order, bool on = true) : name_(std::move(name)) {
        SetLoadingOrder(order);
        CanLoading = on;
    }
    void Hook(lang::Object present, BaseManager& manager) override {
        // As gives null when the object holds another type, in which case the trace shows "?".
        const std::string* text = present.As<std::string>();
        trace.push_back(name_ + " " + (text ? *text : std::string("?")) + " " + manager.gameObject().name());
        if (name_ == "throws") throw lang::InvalidOperationException("hook failed");
    }

protected:
    void Awake() override { trace.push_back("wake " + name_); }

private:
    std::string name_;
};

class ReportingHook : public Hooker {
public:
    lang::Object seen;
    void Hook(lang::Object present, BaseManager&) override { seen = present; }
};

class ManagerHookerTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
    }
    // A template whose root carries the given hooks, plus an inactive child with one more.
    void Template(const std::string& path, std::vector<std::pair<std::string, int>> hooks,
                  bool inactiveChild = false) {
        // The hooks are captured by value because the callback runs later, when the parameters of
        // Template no longer exist.
        RegisterTemplate(path, [hooks, inactiveChild](engine::GameObject& root) {
            for (const auto& [name, order] : hooks) root.AddComponent<NamedHook>(name, order, name != "off");
            if (inactiveChild) {
                // The parent is inactive before the hook is added, so the hook does not wake. Its
                // order of -100 would put it first if inactive objects were searched.
                engine::GameObject& child = engine::GameObject::Create("Hidden", &root.transform());
                child.SetActive(false);
                child.AddComponent<NamedHook>("hidden", -100);
            }
        });
    }
};

TEST_F(ManagerHookerTest, HooksOfATemplateRunByLoadingOrderTemplatesInLoaderOrder) {
    Template("Hook/HookedManager/First", {{"five", 5}, {"minus one", -1}, {"off", 0}}, true);
    Template("Hook/HookedManager/Second", {{"minus nine", -9}});
    // The middle part of the path names another manager type, so this template must leave no trace
    // at all.
    Template("Hook/OtherManager/Elsewhere", {{"not mine", 0}});

    HookedManager& manager = Container::BindToManager<HookedManager>();

    // Loading order sorts hooks within one template only: -1 runs before 5, but -9 waits because
    // Second is created after the hooks of First have run. "off" wakes without being run, and
    // Hooked comes once, at the very end.
    EXPECT_EQ(trace, (std::vector<std::string>{"wake five", "wake minus one", "wake off",
                                               "minus one presented HookedManager (QX)",
                                               "five presented HookedManager (QX)", "wake minus nine",
                                               "minus nine presented HookedManager (QX)", "Hooked"}));
    engine::Transform& own = manager.transform();
    ASSERT_EQ(own.childCount(), 2);
    engine::GameObject& first = own.GetChild(0).gameObject();
    EXPECT_EQ(first.name(), "FirstHooker");
    EXPECT_EQ(own.GetChild(1).gameObject().name(), "SecondHooker");

    // The switched-off hook goes at the end of the frame; its object and the hidden one stay.
    EXPECT_EQ(first.GetComponents<NamedHook>().size(), 3u);
    RunFrames(1);
    EXPECT_EQ(first.GetComponents<NamedHook>().size(), 2u);
    // The argument true includes inactive children, so "hidden" is counted with "five" and "minus
    // one".
    EXPECT_EQ(first.GetComponentsInChildren<NamedHook>(true).size(), 3u);
}

TEST_F(ManagerHookerTest, TheBasePresentIsTheManagerItself) {
    ReportingHook* hook = nullptr;
    RegisterTemplate("Hook/PlainManager/Report",
                     [&](engine::GameObject& root) { hook = root.AddComponent<ReportingHook>(); });
    // PlainManager does not override HookPresent, so the hook sees what BaseManager supplies: a
    // handle to the manager.
    PlainManager& manager = Container::BindToManager<PlainManager>();
    ASSERT_NE(hook, nullptr);
    const auto* present = hook->seen.As<engine::Handle<BaseManager>>();
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->Get(), &manager);
}

TEST_F(ManagerHookerTest, AThrowingHookStopsTheStartUpAndRemovesTheManager) {
    Template("Hook/HookedManager/First", {{"throws", 1}, {"after", 2}});
    Template("Hook/HookedManager/Second", {{"never", 0}});

    EXPECT_THROW((void)Container::BindToManager<HookedManager>(), lang::InvalidOperationException);
    // Both hooks of First wake before either is run. The failure then stops everything that
    // follows: "after" is not run, Second is not created and Hooked is not called.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"wake throws", "wake after", "throws presented HookedManager (QX)"}));
    EXPECT_EQ(Container::GetRootObject().transform().childCount(), 0);
}

}  // namespace
