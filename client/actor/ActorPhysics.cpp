#include "client/actor/ActorPhysics.h"

#include <algorithm>

void ActorPhysics::StartJump(float fSpeed) {
  bJump = true;
  bSlide = false;
  fJumpSpeed = std::max(fSpeed, 0.0f);
  fJumpTime = 0.0f;
  fJumpAccumHeight = 0.0f;
}

void ActorPhysics::StopJump() {
  bJump = false;
  fJumpSpeed = 0.0f;
  fJumpTime = 0.0f;
}
