#pragma once
// One collision found, handed to the collide callbacks. The first side is
// the object a walk started from; triangles point into world vertex arrays.
#include "engine/system/NiPoint3.h"

class NiAVObject;

struct NiCollisionIntersect {
  NiAVObject* pkRoot0 = nullptr;
  NiAVObject* pkRoot1 = nullptr;
  NiAVObject* pkObject0 = nullptr;
  NiAVObject* pkObject1 = nullptr;
  float fTime = 0.0f;
  NiPoint3 kPoint;
  NiPoint3 kNormal0;
  NiPoint3 kNormal1;
  NiPoint3** ppkTriangle0 = nullptr;
  NiPoint3** ppkTriangle1 = nullptr;

  // Exchanges the two sides; time and point stay.
  void SwapSides();
};

inline void NiCollisionIntersect::SwapSides() {
  NiAVObject* pkRoot = pkRoot0;
  pkRoot0 = pkRoot1;
  pkRoot1 = pkRoot;
  NiAVObject* pkObject = pkObject0;
  pkObject0 = pkObject1;
  pkObject1 = pkObject;
  NiPoint3 kNormal = kNormal0;
  kNormal0 = kNormal1;
  kNormal1 = kNormal;
  NiPoint3** ppkTriangle = ppkTriangle0;
  ppkTriangle0 = ppkTriangle1;
  ppkTriangle1 = ppkTriangle;
}
