#pragma once

namespace Dravo::Semantic {

class SerializeBehaviour {};

}  // namespace Dravo::Semantic
