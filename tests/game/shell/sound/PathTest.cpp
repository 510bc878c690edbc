/*
 * Checks at compile time that both sound path constants hold.
 */
#include "game/shell/sound/Path.h"

namespace Selvora::Scripts::Sound {
namespace {

static_assert(Path::Bgm == "Sounds/BGM" && Path::Se == "Sounds/SE");

}  // namespace
}  // namespace Selvora::Scripts::Sound
