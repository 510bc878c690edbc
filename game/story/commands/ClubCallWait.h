#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/kit/answers/ScreenAnswer.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Rx.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

// Ends a waiting command's wait exactly once, whichever of its paths gets there first; a later
// call does nothing. Copies share the one end. A row that holds nothing (`holds` false: it has
// text or page control) sets no trigger at all: the scenario has gone on, and a trigger then
// would end the wait of whichever later row is waiting.
class WaitEnd {
public:
    explicit WaitEnd(scenario::PlayEngine& engine, bool holds = true)
        : engine_(&engine), ended_(std::make_shared<bool>(false)), holds_(holds) {}

    void operator()() const {
        if (*ended_) return;
        *ended_ = true;
        if (!holds_) return;
        if (scenario::PlayEngine* running = engine_.Get()) running->SetCustomInputTrigger();
    }
    bool Ended() const { return *ended_; }

private:
    engine::Handle<scenario::PlayEngine> engine_;
    std::shared_ptr<bool> ended_;
    bool holds_;
};

// Sends a call of a waiting command through the answer pipeline (ScreenAnswer): the answer is
// stored whatever becomes of the owner (the engine, or a step's anchor object), and the rest is
// bound to the owner's lifetime. Exactly one of the three runs: `onSuccess` ("Success", after the
// answer has been stored), `onRefused` ("Error", once its dialog has closed) or `onUnanswered`
// (the call ended with no callback to come: a transport failure, maintenance, an answer that
// could not be built, another status). `onUnanswered` is given the reason for its log line.
template <class T, class Owner = scenario::PlayEngine>
void SendClubCall(Owner& engine, const rx::Observable<T>& call,
                  std::function<void(const T&)> onSuccess, std::function<void(const T&)> onRefused,
                  std::function<void(const std::string&)> onUnanswered) {
    Utility::ScreenAnswerParts<Owner, T> parts;
    if (onSuccess) parts.shown = [onSuccess](Owner&, const T& answer) { onSuccess(answer); };
    if (onRefused) parts.refused = [onRefused](Owner&, const T& answer) { onRefused(answer); };
    parts.answered = [onUnanswered](Owner&, const T& answer) {
        if (!answer.IsSuccess() && !answer.IsResultError())
            onUnanswered("its answer's status is \"" + answer.Status().value_or("") + "\"");
    };
    parts.ended = [onUnanswered](Owner&, bool answered) {
        if (!answered) onUnanswered("it ended without an answer");
    };
    Utility::ScreenAnswer::Post<T>(engine, call, std::move(parts));
}

}  // namespace Selvora::Scripts::Scenario
