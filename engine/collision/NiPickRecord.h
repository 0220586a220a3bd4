#pragma once
// One hit of a pick: the object, where the ray met it (model or world
// space), how far along the ray, which triangle, and the values the pick
// asked for there.
#include <cstdint>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPointer.h"

class NiPickRecord : public NiMemObject {
 public:
  NiPointer<NiAVObject> m_spObject;
  NiPointer<NiObject> m_spOther;
  NiPoint3 m_kIntersect;
  float m_fDistance = 0.0f;
  uint16_t m_usTriangle = 0;
  uint16_t m_ausVertex[3] = {};
  NiPoint2 m_kTexture;
  NiPoint3 m_kNormal;
  NiColorA m_kColor{0.0f, 0.0f, 0.0f, 0.0f};
};
