#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/server/pipeline/DoAipResponse.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Rx.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

// Ends a waiting command's wait exactly once, whichever of its paths gets there first; a later
// call does nothing. Copies share the one end.
class WaitEnd {
public:
    explicit WaitEnd(scenario::PlayEngine& engine)
        : engine_(&engine), ended_(std::make_shared<bool>(false)) {}

    void operator()() const {
        if (*ended_) return;
        *ended_ = true;
        if (scenario::PlayEngine* running = engine_.Get()) running->SetCustomInputTrigger();
    }
    bool Ended() const { return *ended_; }

private:
    engine::Handle<scenario::PlayEngine> engine_;
    std::shared_ptr<bool> ended_;
};

// Sends a call of a waiting command through the answer pipeline, bound to the owner's lifetime
// (the engine, or a step's anchor object). Exactly one of the three runs: `onSuccess`
// ("Success"), `onRefused` ("Error", once its dialog has closed) or `onUnanswered` (the call ended
// with no callback to come: a transport failure, maintenance, an answer that could not be built,
// another status). `onUnanswered` is given the reason for its log line.
template <class T, class Owner = scenario::PlayEngine>
void SendClubCall(Owner& engine, const rx::Observable<T>& call,
                  std::function<void(const T&)> onSuccess, std::function<void(const T&)> onRefused,
                  std::function<void(const std::string&)> onUnanswered) {
    auto answered = std::make_shared<bool>(false);
    Utility::NuvelaExtensions::DoAipResponse<T>(call, std::move(onSuccess), std::move(onRefused))
        .Subscribe(
            [answered, onUnanswered](const T& answer) {
                *answered = true;
                if (!answer.IsSuccess() && !answer.IsResultError())
                    onUnanswered("its answer's status is \"" + answer.Status().value_or("") + "\"");
            },
            [answered, onUnanswered] {
                if (!*answered) onUnanswered("it ended without an answer");
            })
        .AddTo(engine);
}

}  // namespace Selvora::Scripts::Scenario
