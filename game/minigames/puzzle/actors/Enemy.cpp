#include "game/minigames/puzzle/actors/Enemy.h"

#include "game/minigames/puzzle/attack/PlayerAttack.h"
#include "platform/rx/observables/Return.h"

namespace Puzzle::Scripts {

void Enemy::Initialize() {
    _hp.SetValue(_maxHp);
    attack_ = std::make_shared<Attack::EnemyAttack>(*this);
}

rx::Observable<rx::Unit> Enemy::EntryPlayAsObservable() const { return rx::Return(rx::Unit{}); }

}  // namespace Puzzle::Scripts
