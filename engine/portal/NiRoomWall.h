#pragma once
// One wall of a room: its plane in the room's space and in world space. The
// planes face into the room.
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPlane.h"

class NiRoomWall : public NiMemObject {
 public:
  NiPlane m_kModelPlane;
  NiPlane m_kWorldPlane;
};
