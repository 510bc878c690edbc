#pragma once

#include <string>

namespace Selvora::Scripts::Ui {

// An entry of the scenario's present list.
struct PresentData {
    std::string Title;
};

}  // namespace Selvora::Scripts::Ui
