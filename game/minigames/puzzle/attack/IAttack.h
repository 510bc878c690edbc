/*
 * Strategy interfaces that turn a chain of blocks into an amount of damage or recovery, returned
 * as a new shared object.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/minigames/puzzle/attack/Damageble.h"
#include "game/minigames/puzzle/attack/Recoverable.h"

namespace Puzzle::Scripts {
// Forward declarations suffice for pointers and references, and IActor.h includes this header, so
// it cannot be included back.
class Block;
class IActor;
}  // namespace Puzzle::Scripts

namespace Puzzle::Scripts::Attack {

class IAttack {
public:
    virtual ~IAttack() = default;
    virtual IActor& Self() const = 0;
    virtual std::shared_ptr<IDamageble> Damage(IActor* enemy, const std::vector<Block*>& blocks) const = 0;
};

class IRecovery {
public:
    virtual ~IRecovery() = default;
    virtual std::shared_ptr<IRecoverable> Recovery(const std::vector<Block*>& blocks) const = 0;
};

}  // namespace Puzzle::Scripts::Attack
