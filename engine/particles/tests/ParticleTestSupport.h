#pragma once
// What the particle tests share: scripted random draws and small systems
// built in code.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/particles/NiParticleSystem.h"

namespace psystest {

// Puts a scripted sequence of rand() values in place of the particle
// library's source on this thread while it lives. A draw past the end fails
// the test and answers 0.
class ScriptedRand {
 public:
  explicit ScriptedRand(std::initializer_list<int> kValues);
  ~ScriptedRand();
  ScriptedRand(const ScriptedRand&) = delete;
  ScriptedRand& operator=(const ScriptedRand&) = delete;

  void Add(std::initializer_list<int> kValues);
  size_t Remaining() const;
};

// A local-space system of the count (positions, radii, sizes; colours and
// rotations when asked), updated once at time 0 so that it has a last time.
NiParticleSystem* MakeSystem(uint16_t usMaxCount, bool bHasColors = false, bool bHasRotations = false);
// Adds and commits a particle at the position with the velocity; its last
// update is the system's last time. Returns its slot.
uint16_t AddLiveParticle(NiParticleSystem& kSystem, const NiPoint3& kPosition, const NiPoint3& kVelocity = NiPoint3());

}  // namespace psystest
