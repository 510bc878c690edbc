#include "game/kit/settings/GachaSetting.h"

namespace Selvora::Scripts::Settings {
namespace {

// The draw's payment and mode go to the server as these texts, each its own name.
static_assert(GachaSetting::Ticket == "Ticket" && GachaSetting::Dia == "Dia");
static_assert(GachaSetting::One == "One" && GachaSetting::Continuous == "Continuous");

}  // namespace
}  // namespace Selvora::Scripts::Settings
