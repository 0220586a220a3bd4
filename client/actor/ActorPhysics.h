#pragma once
// The actor's body in the world's physics scene: a capsule controller that
// carries every move, jump, fall and slide, and up to ten kinematic attack
// bounding volumes that follow bones. One step a frame turns the requested
// velocity into a controller move and reads back floor, side and ceiling.
#include <array>
#include <cstdint>

#include "engine/system/NiPoint3.h"

class ActorPhysics {
 public:
  static constexpr int32_t kMaxABVShapes = 10;
  static constexpr float kFallAcceleration = -800.0f;
  static constexpr float kDownwardPull = -98.0f;

  // A jump with the upward start speed; 0 starts a fall from rest. A
  // negative speed counts as 0.
  void StartJump(float fSpeed);
  void StopJump();
  void ReleaseABVShapes() {}

  uint32_t uiActiveGroup = 0x25303;
  bool bMeetFloor = false;
  bool bSlide = false;
  bool bMeetSide = false;
  bool bMovable = true;
  bool bFreeMove = false;
  bool bStartFall = false;
  bool bJump = false;
  bool bCheckFloorEdge = true;
  bool bNoSlopeSlide = true;
  float fJumpTime = 0.0f;
  float fJumpAccumHeight = 0.0f;
  float fJumpSpeed = 0.0f;
  NiPoint3 kMovingDelta;
  NiPoint3 kLastMovingDelta;
  NiPoint3 kLastFloorPos;
};
