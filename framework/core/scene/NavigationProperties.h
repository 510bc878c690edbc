#pragma once

#include <memory>

#include "framework/core/event/SubjectProperty.h"
#include "framework/core/scene/INavigationArgument.h"
#include "framework/core/sequence/Sequence.h"

namespace Dravo::Procedure::Scene {

// What the navigation service and every navigator share: the two sequences each navigation
// runs, the navigation event and the four notices forwarded while a navigation runs.
class NavigationProperties {
public:
    using Argument = std::shared_ptr<INavigationArgument>;
    using NavigationSequence = Procedure::Sequence<Argument, Argument>;
    using ArgumentProperty = Event::SubjectProperty<Argument>;

    NavigationProperties() = default;
    NavigationProperties(const NavigationProperties&) = delete;
    NavigationProperties& operator=(const NavigationProperties&) = delete;

    NavigationSequence SceneLoadingSequence;
    NavigationSequence InitializeSequence;
    ArgumentProperty NavigatedProperty;
    ArgumentProperty LoadBeforeProperty;
    ArgumentProperty LoadAfterProperty;
    ArgumentProperty MovedBeforeProperty;
    ArgumentProperty MovedAfterProperty;
    // From the scene-loading sequence's before notice to its after notice of the navigation under way.
    bool Loading = false;
};

}  // namespace Dravo::Procedure::Scene
