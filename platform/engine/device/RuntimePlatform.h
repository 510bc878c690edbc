/*
 * Tells two phone platforms apart from everything else.
 */
#pragma once

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, Other };

}  // namespace engine
