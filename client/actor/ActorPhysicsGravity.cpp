#include "client/actor/ActorPhysics.h"

namespace {

float& SharedFallAcceleration() {
  static float fAcceleration = ActorPhysics::kInitialFallAcceleration;
  return fAcceleration;
}

}  // namespace

float ActorPhysics::FallAcceleration() { return SharedFallAcceleration(); }

bool ActorPhysics::SetFallAcceleration(float fAcceleration) {
  // Zero or upward would make every jump's start speed undefined or stall it.
  if (!(fAcceleration < 0.0f)) return false;
  SharedFallAcceleration() = fAcceleration;
  return true;
}
