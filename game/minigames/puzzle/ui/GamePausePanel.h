#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/scenario/ui/View.h"
#include "platform/ui/widgets/Button.h"

namespace Puzzle::Scripts {
class PuzzleEvent;
}

namespace Puzzle::Scripts::Ui {

// The pause panel. While IsPauseProperty is true the battle's frame step, clock, input and
// obstruction swaps stand still. Exit leaves through the battle's report.
class GamePausePanel : public engine::Component {
public:
    engine::Handle<Scripts::PuzzleEvent> PuzzleEvent;
    engine::Handle<scenario::ScreenBlurEffect> _cameraBlur;
    engine::Handle<ui::Button> _btnContinue;
    engine::Handle<ui::Button> _btnExit;
    rx::ReactiveProperty<bool> IsPauseProperty{false};

    void Show();
    void Continue();
    void Exit();

protected:
    void Start() override;
};

// The game-over dialog: a yes/no question on each GameOver event; Yes retries, No exits.
class ResultUi : public engine::Component {
public:
    engine::Handle<Scripts::PuzzleEvent> _puzzleEvent;

protected:
    void Start() override;

private:
    void OpenGameOverDialog();
};

}  // namespace Puzzle::Scripts::Ui
