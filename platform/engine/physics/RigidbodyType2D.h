/*
 * Names the body types Rigidbody2D stores; it starts as Dynamic.
 */
#pragma once

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace engine
