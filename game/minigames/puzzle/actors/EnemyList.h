#pragma once

#include <memory>
#include <vector>

#include "platform/engine/resources/Template.h"

namespace Puzzle::Scripts::Scriptable {

// One enemy template; raid entries are never picked by the battle.
struct EnemyData {
    // The resource registry's template, which lives as long as the registry.
    const engine::Template* Template = nullptr;
    bool IsRaid = false;
};

// The enemy templates asset.
class EnemyList {
public:
    explicit EnemyList(std::vector<EnemyData> enemyDatas = {}) : _enemyDatas(std::move(enemyDatas)) {}
    const std::vector<EnemyData>& EnemyDatas() const { return _enemyDatas; }

private:
    std::vector<EnemyData> _enemyDatas;
};

}  // namespace Puzzle::Scripts::Scriptable
