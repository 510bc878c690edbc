#pragma once

#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::URP::Guard {
class OverlayGuardService;
}

namespace Vorezi::Scene {

// A developer scene's controller that drives the window and screen stacks and the dialog screens
// directly, without the dialog factory, and writes the shared lifecycle events to the log. Each
// public operation, bound to a button of the scene, opens one kind of dialog. No game scene moves
// here.
//
// Its loggers on the shared window and screen buses end with it: those buses last as long as the
// window manager, so loggers left there would log every later window of the game. An arrival
// replaces the loggers of the one before instead of adding a second set.
class TestScene : public engine::Component {
public:
    static constexpr const char* TutorialWindowPath = "UI/Window/TutorialWindow";
    static constexpr const char* HomeWindowPath = "UI/Window/HomeWindow";
    static constexpr const char* DialogWindowPath = "UI/Window/DialogWindow";
    static constexpr const char* ConfirmScreenPath = "UI/Screen/Dialog/ConfirmScreen";
    static constexpr const char* YesNoScreenPath = "UI/Screen/Dialog/YesNoScreen";
    static constexpr const char* ProgressScreenPath = "UI/Screen/Dialog/ProgressScreen";
    static constexpr const char* InputScreenPath = "UI/Screen/Dialog/InputScreen";
    static constexpr const char* FreeWindowPath = "FreeWindow";
    static constexpr const char* HeaderScreenPath = "HeaderScreen";
    static constexpr const char* FooterScreenPath = "FooterScreen";

    TestScene();
    ~TestScene() override;

    // Each arrival: a full-screen input blocker, the tutorial window, the bus loggers and the
    // home window.
    void WakeUp();

    void ShowTutorialWindow();
    void ShowConfirmDialog();
    void ShowEitherDialog();
    void ShowProgressDialog();
    void ShowInputDialog();
    void ShowRecursiveProcessDialog();
    void ShowFreeWindow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterLoggers();

    std::unique_ptr<Dravo::URP::Guard::OverlayGuardService> guard_;
    rx::CompositeDisposable loggers_;
};

}  // namespace Vorezi::Scene
