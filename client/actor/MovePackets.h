#pragma once
// The small movement packets: the direction update a pilot sends (13116)
// and the one the map server relays (13117), the wall-stuck report (13300)
// and a unit's position change (63).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "engine/system/NiPoint3.h"

constexpr uint16_t PT_C_M_REQ_UPDATE_DIRECTION = 13116;
constexpr uint16_t PT_M_C_NFY_UPDATE_DIRECTION = 13117;
constexpr uint16_t PT_C_M_NFY_WALL_STUCK = 13300;
constexpr uint16_t PT_M_C_UNIT_POS_CHANGE = 63;
constexpr uint16_t PT_C_M_NFY_BLOW_STATUS = 13200;

// Positions go out at the feet, 25 below an actor's position, and come back
// raised by as much.
constexpr float kFeetBelowPosition = 25.0f;

struct SDirectionUpdate {
  uint8_t byDirection = 0;
  int8_t kMovingDir[3] = {};
  int8_t kPathNormal[2] = {};
  uint32_t dwTerm = 0;
  // The actor's position as it is.
  NiPoint3 kPos;
};

Kt::Stream MakeDirectionUpdate(const SDirectionUpdate& update);

struct SDirectionNotify {
  Kt::GUID kGuid;
  uint8_t byDirection = 0;
  uint32_t dwTerm = 0;
  NiPoint3 kPos;
};

// False, nothing read, for a body shorter than its 33 bytes.
bool ReadDirectionNotify(Kt::Stream& packet, SDirectionNotify& out);

// The byte says whether the actor can move again; the position is the
// actor's, sent at its feet.
Kt::Stream MakeWallStuckReport(bool movable, const NiPoint3& actorPos);

// Where a knock-back ended: the pilot, the actor's position as it is, and
// the continue and knock-down bytes.
Kt::Stream MakeBlowStatusReport(const Kt::GUID& pilot, const NiPoint3& actorPos, bool continued, bool knockDown);

struct SUnitPosChange {
  // 3: a couple's move.
  uint8_t byKind = 0;
  Kt::GUID kGuid;
  // As sent; the unit stands at ActorPos.
  NiPoint3 kPos;

  NiPoint3 ActorPos() const { return kPos + NiPoint3(0.0f, 0.0f, kFeetBelowPosition); }
};

// False, nothing read, for a body shorter than its 29 bytes.
bool ReadUnitPosChange(Kt::Stream& packet, SUnitPosChange& out);
