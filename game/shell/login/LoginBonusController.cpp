/*
 * Turns the parts of a login answer into streams that open popups one after another. Each Show
 * method captures what it needs in a fill function and hands it to ShowQueued, which runs it on
 * subscription against a new queue. The fill calls Enqueue once per popup with an action built by
 * Filling, which wires the OK button and fills the panel when it gets the popup's frame. Nothing
 * opens before a caller subscribes, so the stream itself has to hold the data.
 */
#include "game/shell/login/LoginBonusController.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/frames/BackInDialogFrame.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/window/ModalWindow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/AssetManager.h"
#include "game/shell/login/DistributionPanel.h"
#include "game/shell/login/LoginBonusPanel.h"
#include "game/shell/login/PresentBonusPanel.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/DescribeException.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Ui::Bonus {

namespace {

namespace Db = VxModule::Database;
using Frame = LoginBonusController::Frame;
using Queue = Common::Ui::Dialog::BackInDialogFrame<Dravo::URP::DIalog::IConfirm>;
// Queues the popups of one window; a popup whose fill cannot run is logged by the queue.
using Fill = std::function<void(Queue&)>;

// Builds the action that runs on a popup's frame: it checks that the frame is a Panel, wires OK
// and then lets action fill it. A panel without an OK button is logged but still filled; a frame
// of another type is logged and left unfilled, and an empty frame is passed over silently.
template <class Panel, class Action>
Queue::OpenActionType Filling(Action action) {
    return [action = std::move(action)](const Frame& frame) {
        if (auto* panel = dynamic_cast<Panel*>(frame.Get())) {
            // OK closes the popup; the queue then brings up the next one.
            if (auto* ok = panel->OkButton()) {
                // The click comes after this call has returned, so the handler keeps its own copy
                // of the handle and resolves it only then. Take(1) lets just the first click start
                // the close.
                const Frame screen = frame;
                ok->OnClickAsObservable()
                    .Take(1)
                    .Subscribe([screen](const rx::Unit&) {
                        if (auto* opened = screen.Get())
                            opened->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
                    })
                    .AddTo(panel->Disposables());
            } else {
                engine::Debug::LogWarning("Login popup '" + panel->gameObject().name() + "' has no OK button");
            }
            action(*panel);
        } else if (frame) {
            engine::Debug::LogWarning("Login popup '" + frame->SceneObject().name() + "' is not the panel it was queued as");
        }
    };
}

// One window's queue, shown on subscription; completes at once when nothing was queued.
rx::Observable<Frame> ShowQueued(Fill fill) {
    return rx::Create<Frame>([fill = std::move(fill)](rx::Observer<Frame> observer) {
        auto queue = std::make_shared<Queue>(LoginBonusController::DialogWindow);
        fill(*queue);
        // Read only after fill has run: with nothing queued there is no window, and without
        // completing here a caller waiting for the end of the stream would not go on.
        auto* window = queue->WindowPresenter().Get();
        if (window == nullptr) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        if (auto* modal = dynamic_cast<Dravo::URP::Window::ModalWindow*>(window))
            modal->ChangeGuardSOrderAsObservable(LoginBonusController::GuardSortingOrder)
                .Subscribe([](const rx::Unit&) {})
                .AddTo(*modal);
        return queue->ShowAsObservable().Subscribe(std::move(observer));
    });
}

void Enqueue(Queue& queue, const engine::Template* popup, Queue::OpenActionType action) {
    queue.BackInAsObservable(popup, std::move(action))
        .Subscribe([](const rx::Unit&) {},
                   [](std::exception_ptr error) {
                       engine::Debug::LogWarning("Login popup not queued: " + lang::DescribeException(error));
                   })
        .Detach();
}

}  // namespace

rx::Observable<Frame> LoginBonusController::ShowDistributionDispAsObservable(
    const VxModule::Network::LoginResponse& answer) {
    const engine::Template* popup = templates_.DistributionPopup;
    return ShowQueued([popup, notices = answer.Distributions(), items = answer.DistributionItems()](Queue& queue) {
        for (std::size_t n = 0; n < notices.size(); ++n) {
            const Db::Distribution& notice = notices[n];
            // Rewards are matched by PresentID: with notices 7 and 9 and rewards for 7, 9 and 7,
            // the first popup gets two rows and the second gets one. A notice without rewards
            // still gets its popup, and a reward that matches no notice is not shown.
            std::vector<Db::DistributionItem> rewards;
            for (const auto& item : items)
                if (item.PresentID() == notice.ID()) rewards.push_back(item);
            engine::Debug::Log("Distribution " + std::to_string(n + 1) + " of " + std::to_string(notices.size()) +
                               ", rewards " + std::to_string(items.size()));
            Enqueue(queue, popup, Filling<DistributionPanel>([notice, rewards](DistributionPanel& panel) {
                        panel.SetIDistribution(notice, rewards);
                    }));
        }
    });
}

rx::Observable<Frame> LoginBonusController::ShowLoginBonusAsObservable(Bonuses bonuses) {
    const engine::Template* popup = templates_.LoginBonusPopup;
    // The action may run after the controller is gone, so it holds a handle instead of this; the
    // voice is then skipped and the calendar is still filled.
    const engine::Handle<LoginBonusController> self(this);
    return ShowQueued([popup, self, bonuses = std::move(bonuses)](Queue& queue) {
        // Queuing nothing makes ShowQueued complete at once; without this test an empty list would
        // still bring up a calendar.
        if (bonuses.empty()) return;
        Enqueue(queue, popup, Filling<LoginBonusPanel>([self, bonuses](LoginBonusPanel& panel) {
                    if (auto* controller = self.Get()) controller->PlayLoginBonusVoice();
                    panel.SetBonus(bonuses);
                }));
    });
}

rx::Observable<Frame> LoginBonusController::ShowEventBonusAsObservable(Bonuses bonuses) {
    const engine::Template* popup = templates_.EventBonusPopup;
    return ShowQueued([popup, bonuses = std::move(bonuses)](Queue& queue) {
        for (const auto& bonus : bonuses)
            Enqueue(queue, popup,
                    Filling<PresentBonusPanel>([bonus](PresentBonusPanel& panel) { panel.SetIPresentBonus(bonus); }));
    });
}

void LoginBonusController::PlayLoginBonusVoice() {
    const auto character = Utility::NuvelaData::UrgeSelectedCharacter();
    // The callback uses this, so AddTo has to end the subscription with the controller. A failed
    // load is only logged and does not hold up the popup.
    Utility::AssetManager::LoadingVoiceSeAsObservable(Utility::Nuvela::VoiceSe::Code::Home_LoginBonus, character.get())
        .Subscribe(
            [this](const Utility::AssetManager::Clip& clip) {
                auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this);
                // The setting is read once the clip is there, so a change made while it was
                // loading counts. With sound effects off the clip is still played, at volume 0.
                const auto se = sound.SoundSetting().Se();
                sound.AttentionPlayer().Play(clip, 0, se->Enable.Value() ? se->Volume.Value() : 0.0f);
            },
            [](std::exception_ptr error) {
                engine::Debug::LogWarning("Login bonus voice not played: " + lang::DescribeException(error));
            })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui::Bonus
