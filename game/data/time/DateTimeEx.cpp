#include "game/data/time/DateTimeEx.h"

#include <chrono>

#include "platform/engine/Engine.h"

namespace Selvora::VxModule::Common {

lang::DateTime DateTimeEx::JpNow() {
    // Outside a running engine (tools, start-up) the system clock stands in.
    const engine::Engine* running = engine::Engine::TryCurrent();
    const auto utc = running ? running->UtcNow() : std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(utc.time_since_epoch()).count();
    return lang::DateTime::FromUnixMilliseconds(ms).AddHours(AddJpHours);
}

}  // namespace Selvora::VxModule::Common
