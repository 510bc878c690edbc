#pragma once

namespace engine {

enum class InternetReachability { NotReachable, ViaCarrier, ViaLocalArea };

}  // namespace engine
