/*
 * Readies an enemy when its component starts: HP and attack first, then the link from the skeletal
 * animation, if there is one, to its handler.
 */
#include "game/minigames/puzzle/actors/Enemy.h"

#include "game/minigames/puzzle/attack/PlayerAttack.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Return.h"

namespace Puzzle::Scripts {

void Enemy::Start() {
    Initialize();
    if (auto* skeleton = gameObject().GetComponent<anim::SkeletonAnimation>()) {
        // The skeleton keeps the callback, so it goes through a handle that is checked at each
        // event instead of a bare this.
        engine::Handle<Enemy> self(this);
        skeleton->SetEventHandler([self](const std::string& name) {
            if (auto* enemy = self.Get()) enemy->HandleEvent(name);
        });
    }
}

void Enemy::Initialize() {
    _hp.SetValue(_maxHp);
    attack_ = std::make_shared<Attack::EnemyAttack>(*this);
}

rx::Observable<rx::Unit> Enemy::EntryPlayAsObservable() const { return rx::Return(rx::Unit{}); }

}  // namespace Puzzle::Scripts
