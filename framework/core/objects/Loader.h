#pragma once

#include <utility>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/resources/Template.h"

namespace Dravo::Utilities {

// Instantiates a list of templates when it wakes: first, in list order, those marked IsAwake,
// then those marked IsStart; one marked both or neither is skipped. The copies go to the root of
// the scene (the one being built, else the active one).
class Loader : public engine::Component {
public:
    struct LoadOption {
        const engine::Template* Template = nullptr;
        bool IsAwake = false;
        bool IsStart = false;
    };

    explicit Loader(std::vector<LoadOption> list = {}) : list_(std::move(list)) {}

protected:
    void Awake() override;

private:
    std::vector<LoadOption> list_;
};

}  // namespace Dravo::Utilities
