/*
 * Blends two camera placements linearly without clamping t: distances 100 and 200 give 150 at 0.5
 * and 250 at 1.5.
 */
#include "client/world/camera/QdCameraInfo.h"

QdCameraInfo QdCameraInfo::Lerp(const QdCameraInfo& a, const QdCameraInfo& b, float t) {
  QdCameraInfo result;
  result.m_fDistance = a.m_fDistance + (b.m_fDistance - a.m_fDistance) * t;
  result.m_fCameraZ = a.m_fCameraZ + (b.m_fCameraZ - a.m_fCameraZ) * t;
  result.m_fTargetZ = a.m_fTargetZ + (b.m_fTargetZ - a.m_fTargetZ) * t;
  return result;
}
