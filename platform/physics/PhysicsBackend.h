#pragma once
// Receives every call the stand-in's core has validated, and carries out the
// dynamics of a step. A backend with a real solver can replace the recording
// one without touching the core.
#include "platform/physics/NxTypes.h"

class NxScene;
struct PhysicsCall;

class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;
  virtual void Receive(const PhysicsCall& call) = 0;
  // Advances the scene's dynamic, non-kinematic, awake actors by one step.
  virtual void Step(NxScene& scene, NxReal step) = 0;
};
