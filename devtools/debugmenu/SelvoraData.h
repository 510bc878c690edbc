#pragma once

#include <string>

// One featured character of the debug menu: its display name (the master Character.Name, the
// value of the scenario parameter "selected_character") and the prefix of its story labels.
struct SelvoraData {
    std::string Name;
    std::string ScenarioName;
    friend bool operator==(const SelvoraData&, const SelvoraData&) = default;
};
