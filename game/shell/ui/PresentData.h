#pragma once

#include <optional>
#include <string>

namespace Selvora::Scripts::Ui {

// One entry of the scenario's present list.
struct PresentData {
    std::optional<std::string> Title;
};

}  // namespace Selvora::Scripts::Ui
