/*
 * Builds inward-facing culling planes from a view frustum and the rotation and translation of a
 * world transform.
 */
#include "engine/scene/NiFrustumPlanes.h"

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiTransform.h"

void NiFrustumPlanes::Set(const NiViewFrustum& kFrustum, const NiTransform& kWorld) {
  const NiPoint3 kDir = kWorld.m_Rotate.GetCol(0);
  const NiPoint3 kUp = kWorld.m_Rotate.GetCol(1);
  const NiPoint3 kRight = kWorld.m_Rotate.GetCol(2);
  const NiPoint3& kEye = kWorld.m_Translate;
  const NiViewFrustum& f = kFrustum;
  m_akPlanes[NEAR_PLANE] = NiPlane(kDir, kEye + kDir * f.m_fNear);
  m_akPlanes[FAR_PLANE] = NiPlane(-kDir, kEye + kDir * f.m_fFar);
  if (f.m_bOrtho) {
    // In an orthographic view the sides are distances from the eye along the right and up axes.
    m_akPlanes[LEFT_PLANE] = NiPlane(kRight, kEye + kRight * f.m_fLeft);
    m_akPlanes[RIGHT_PLANE] = NiPlane(-kRight, kEye + kRight * f.m_fRight);
    m_akPlanes[TOP_PLANE] = NiPlane(-kUp, kEye + kUp * f.m_fTop);
    m_akPlanes[BOTTOM_PLANE] = NiPlane(kUp, kEye + kUp * f.m_fBottom);
  } else {
    // In perspective the sides are slopes and their planes pass through the eye. The axes are
    // taken as orthonormal, so the unscaled normal has length sqrt(slope² + 1); a left slope of -1
    // gives right + direction, scaled by about 0.707.
    auto kSide = [&](const NiPoint3& kNormal, float fSlope) {
      return NiPlane(kNormal * (1.0f / NiSqrt(fSlope * fSlope + 1.0f)), kEye);
    };
    m_akPlanes[LEFT_PLANE] = kSide(kRight - kDir * f.m_fLeft, f.m_fLeft);
    m_akPlanes[RIGHT_PLANE] = kSide(kDir * f.m_fRight - kRight, f.m_fRight);
    m_akPlanes[TOP_PLANE] = kSide(kDir * f.m_fTop - kUp, f.m_fTop);
    m_akPlanes[BOTTOM_PLANE] = kSide(kUp - kDir * f.m_fBottom, f.m_fBottom);
  }
  m_uiActivePlanes = ALL_PLANES_SET;
}

void NiFrustumPlanes::SetFromCamera(const NiCamera& kCamera) {
  Set(kCamera.GetViewFrustum(), kCamera.GetWorldTransform());
}
