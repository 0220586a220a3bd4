#pragma once
// The kinds of the particle processors the renderer framework makes: an
// effect holds at most one processor of each kind.
#include <cstdint>

namespace ParticleProcessorKinds {

// Keeps the particle at a node's world transform.
constexpr uint32_t ATTACH_TO_NODE = 0;
// Fades the particle's alpha out over a duration, then finishes it.
constexpr uint32_t FADE_OUT = 7;

}  // namespace ParticleProcessorKinds
