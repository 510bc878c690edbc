#pragma once

#include "game/minigames/puzzle/board/Cell.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class Engine;
}

namespace Content::MiniGames::Puzzle {

// The sample board: 7 by 7 cells 70 apart across and 80 down, odd columns 40 higher, so every
// neighbour of a cell stands under the link distance of 85 (side neighbours 80.6 away, the one
// above or below 80) and nothing else does (the next but one across, 140).
inline constexpr ::Puzzle::Scripts::Cell TilesNum{7, 7};
inline constexpr ::Puzzle::Scripts::Cell TileSize{70, 80};
inline constexpr engine::Vector2 FrameSize{70, 80};
inline constexpr engine::Vector2 TilesMargin{0, 0};
inline constexpr engine::Vector2 BoardPadding{85, 480};
inline constexpr engine::Vector2 BoardPosition{0, -100};
inline constexpr engine::Vector2 BoardSize{560, 640};

inline constexpr const char* EnemySlimePath = "Puzzle/Enemies/Slime";
inline constexpr const char* EnemyGolemPath = "Puzzle/Enemies/Golem";
inline constexpr const char* EnemyRaidPath = "Puzzle/Enemies/RaidDragon";
inline constexpr const char* ParticlePath = "Puzzle/Particle";
// Seconds of the stage field's walk-in, at whose end the field reports.
inline constexpr float FieldWalkSeconds = 2.0f;

// The Puzzle scene (18) with its view, board, machines, rule, panels and controller; the block,
// enemy, label and effect templates.
void Register(engine::Engine& engine);

}  // namespace Content::MiniGames::Puzzle
