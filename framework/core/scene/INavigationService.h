#pragma once

#include <memory>

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/core/scene/INavigationArgument.h"
#include "framework/core/scene/NavigationScene.h"
#include "framework/core/scene/Navigator.h"
#include "framework/core/sequence/IReadOnlySequence.h"
#include "platform/lang/Object.h"

namespace Dravo::Procedure::Scene {

// What the game sees of scene flow: the navigators, the latest move's scenes and argument, the
// two sequences to take part in and the notices of a move.
class INavigationService {
public:
    using Argument = std::shared_ptr<INavigationArgument>;
    using ReadOnlySequence = Procedure::IReadOnlySequence<Argument, Argument>;
    using ReadOnlyProperty = Event::IReadOnlySubjectProperty<Argument>;

    virtual ~INavigationService() = default;

    virtual Scene::Navigator& Navigator() = 0;
    // Null before the first navigation.
    virtual std::shared_ptr<const NavigationScene> OldScene() const = 0;
    virtual std::shared_ptr<const NavigationScene> LatestScene() const = 0;
    virtual lang::Object LatestArgument() const = 0;
    // The latest argument when it holds a T, else null. The pointer reads the object the latest
    // argument shares: copy what you keep past the next navigation.
    template <class T>
    const T* LatestArgumentType() const {
        return LatestArgument().template As<T>();
    }
    virtual ReadOnlySequence& SceneLoadingSequence() = 0;
    virtual ReadOnlySequence& InitializeSequence() = 0;
    // Once at the end of every navigation; no replay.
    virtual const ReadOnlyProperty& Navigated() const = 0;
    // While a navigation runs: the scene-loading sequence's DoBefore and DoAfter, forwarded.
    virtual const ReadOnlyProperty& LoadBefore() const = 0;
    virtual const ReadOnlyProperty& LoadAfter() const = 0;
    // True between those two notices: a scene that comes up then may still wait for the loading's
    // receivers (a login the tutorial's last move sends, say).
    virtual bool IsLoading() const = 0;
    // While a navigation runs: the initialise sequence's DoBefore and DoAfter, forwarded.
    virtual const ReadOnlyProperty& MovedBefore() const = 0;
    virtual const ReadOnlyProperty& MovedAfter() const = 0;
};

}  // namespace Dravo::Procedure::Scene
