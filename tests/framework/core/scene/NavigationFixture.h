#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/scene/INavigationArgument.h"
#include "framework/core/scene/NavigationService.h"
#include "platform/engine/events/Connection.h"
#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Observable.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Procedure::Scene::testing {

// A navigation service of its own over scenes "A", "B" and "C" (A loaded), and one ordered log of
// everything a navigation does, each entry stamped with the frames run since the log began.
class NavigationTest : public qx::testing::EngineTest {
protected:
    using Argument = NavigationProperties::Argument;

    void SetUp() override;
    void TearDown() override;

    NavigationService& Service() { return *service_; }
    NavigationProperties& Properties() { return service_->NavigationProperties(); }

    void Record(const std::string& text);
    // Scene loads, activations and unloads.
    void WatchScenes();
    // LoadBefore, LoadAfter, MovedBefore, MovedAfter and Navigated, as "<notice> <before>-><after>".
    void WatchNotices();
    // A receiver that records `label` when called and completes after `frames` frames (0: at once).
    rx::Observable<rx::Unit> Step(const std::string& label, int frames);
    void Receive(Event::IReadOnlyAsyncEventBus<Argument>& bus, const std::string& label, int frames = 0);

    static std::string Describe(const Argument& argument);
    static std::string Text(const lang::Object& argument);
    std::vector<std::string> Events() const { return events_; }
    std::int64_t Frame();

    rx::CompositeDisposable subscriptions_;

private:
    std::unique_ptr<NavigationService> service_;
    std::vector<engine::Connection> connections_;
    std::vector<std::string> events_;
    std::int64_t origin_ = 0;
};

}  // namespace Dravo::Procedure::Scene::testing
