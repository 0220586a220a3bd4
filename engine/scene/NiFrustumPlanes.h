#pragma once
// The six world-space planes of a camera's view volume (near, far, left,
// right, top, bottom), normals pointing inwards, and the mask of the planes
// that culling must still test.
#include <cstdint>

#include "engine/system/NiPlane.h"

class NiCamera;
class NiTransform;
class NiViewFrustum;

class NiFrustumPlanes {
 public:
  enum { NEAR_PLANE, FAR_PLANE, LEFT_PLANE, RIGHT_PLANE, TOP_PLANE, BOTTOM_PLANE, MAX_PLANES };
  static constexpr uint32_t ALL_PLANES_SET = 0x3F;

  // Planes of the frustum seen from the transform's translation along the
  // rotation's columns (direction, up, right); every plane active.
  void Set(const NiViewFrustum& kFrustum, const NiTransform& kWorld);
  // The same with the camera's view frustum and world transform.
  void SetFromCamera(const NiCamera& kCamera);

  const NiPlane& GetPlane(uint32_t uiIndex) const { return m_akPlanes[uiIndex]; }
  uint32_t GetActivePlaneState() const { return m_uiActivePlanes; }
  void SetActivePlaneState(uint32_t uiMask) { m_uiActivePlanes = uiMask; }
  bool IsPlaneActive(uint32_t uiIndex) const { return (m_uiActivePlanes & (1u << uiIndex)) != 0; }
  void DisablePlane(uint32_t uiIndex) { m_uiActivePlanes &= ~(1u << uiIndex); }

 private:
  NiPlane m_akPlanes[MAX_PLANES];
  uint32_t m_uiActivePlanes = ALL_PLANES_SET;
};
