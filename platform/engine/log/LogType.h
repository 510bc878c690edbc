#pragma once

namespace engine {

enum class LogType { Info, Warning, Error };

}  // namespace engine
