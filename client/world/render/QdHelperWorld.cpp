/*
 * Keeps the hit distance as raw float bits in an integer slot, copied bytewise because a pointer
 * cast would break aliasing rules.
 */
#include "client/world/render/QdHelperWorld.h"

#include <cstring>

float QdHelperWorld::RayHit::GetDistance() const {
  float fDistance = 0.0f;
  std::memcpy(&fDistance, &auiValues[3], sizeof(fDistance));
  return fDistance;
}

void QdHelperWorld::RayHit::SetDistance(float fDistance) { std::memcpy(&auiValues[3], &fDistance, sizeof(fDistance)); }
