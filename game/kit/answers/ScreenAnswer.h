#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "game/data/facade/NuvelaData.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/Store.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Utility {

// What a screen does with the answer to its call, split by lifetime. The server has acted once it
// answers, and it has spent the token the call carried: what the answer stores (the profile with
// the next token, the collections it carries, and `stored`) runs whatever has become of the
// screen. Only what shows, the rest, runs while the screen still lives; a screen that has gone
// has nothing left to show it on. Each part is optional.
template <class Screen, class T>
struct ScreenAnswerParts {
    // After Store, whatever becomes of the screen: stored settings, scenario parameters.
    std::function<void(const T&)> stored = nullptr;
    // A successful answer, after it has been stored: rows rebuilt, notices, sounds, moves.
    std::function<void(Screen&, const T&)> shown = nullptr;
    // A successful answer whose screen has gone: what must reach the player all the same.
    std::function<void(const T&)> gone = nullptr;
    // A refusal ("Error"), once its dialog has closed.
    std::function<void(Screen&, const T&)> refused = nullptr;
    // Every answer that has come through the pipeline, whatever its status, after the above.
    std::function<void(Screen&, const T&)> answered = nullptr;
    // The end of the call, with whether any answer came (a failed post ends without one).
    std::function<void(Screen&, bool)> ended = nullptr;
};

namespace ScreenAnswerDetail {
template <class S>
inline constexpr bool IsHandle = false;
template <class S>
inline constexpr bool IsHandle<engine::Handle<S>> = true;
}  // namespace ScreenAnswerDetail

// source (the call)        : --a|
// ScreenAnswer::Post       :        Store(a), stored(a); then, while the screen lives, shown(a)
//                                   (else gone(a)), answered(a), ended(true). A failure: ended(false).
// The subscription is owned by the call, not by the screen: leaving does not drop the answer.
// Cost: one handle check per part that shows.
struct ScreenAnswer {
    template <class T, class Screen>
        requires(!ScreenAnswerDetail::IsHandle<std::remove_const_t<Screen>>)
    static void Post(Screen& screen, const rx::Observable<T>& call, ScreenAnswerParts<Screen, T> parts) {
        Post<T, Screen>(engine::Handle<Screen>(&screen), call, std::move(parts));
    }
    // For a caller that holds its screen by handle: one already gone stores and shows nothing else.
    template <class T, class Screen>
    static void Post(const engine::Handle<Screen>& self, const rx::Observable<T>& call,
                     ScreenAnswerParts<Screen, T> parts) {
        auto shared = std::make_shared<ScreenAnswerParts<Screen, T>>(std::move(parts));
        auto any = std::make_shared<bool>(false);
        NuvelaExtensions::AnswerAction<T> refused;
        if (shared->refused)
            refused = [self, shared](const T& answer) {
                if (auto* live = self.Get()) shared->refused(*live, answer);
            };
        NuvelaExtensions::DoAipResponse<T>(
            call,
            [self, shared](const T& answer) {
                VxModule::Network::Response::Store(NuvelaData::UserDataManager(), answer);
                if (shared->stored) shared->stored(answer);
                if (auto* live = self.Get()) {
                    if (shared->shown) shared->shown(*live, answer);
                } else if (shared->gone) {
                    shared->gone(answer);
                }
            },
            std::move(refused))
            .Subscribe(
                [self, shared, any](const T& answer) {
                    *any = true;
                    if (!shared->answered) return;
                    if (auto* live = self.Get()) shared->answered(*live, answer);
                },
                [self, shared, any] {
                    if (!shared->ended) return;
                    if (auto* live = self.Get()) shared->ended(*live, *any);
                })
            .Detach();
    }
};

}  // namespace Selvora::Scripts::Utility
