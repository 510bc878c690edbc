#pragma once

#include <string>
#include <vector>

namespace Tutorial::Step3_Hook::Hook {

// One stage of the sample's stage table. Stored with a leading underscore on each field name.
struct Stage {
    std::string Id;
    std::string Text;
    int CutCount = 0;
    std::string IconPath;
    std::string StagePath;
    bool IsEnable = false;
    friend bool operator==(const Stage&, const Stage&) = default;
};

struct World {
    std::string Id;
    std::string Text;
    std::string IconPath;
    bool IsEnable = false;
    std::vector<Hook::Stage> Stage;
};

// The stage table, a data asset of the sample content.
struct StageTableAsset {
    std::vector<Hook::World> World;
};

}  // namespace Tutorial::Step3_Hook::Hook
