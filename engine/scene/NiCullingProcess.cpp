/*
 * Culls by recursion over one shared set of planes: Process sets the planes up from the camera and
 * starts at the scene root, and CullObject narrows the active planes for what lies below an object
 * and restores them afterwards.
 */
#include "engine/scene/NiCullingProcess.h"

#include "engine/scene/NiCamera.h"

NiCullingProcess::NiCullingProcess(NiVisibleArray* pkVisibleSet, bool bUseVirtualAppend)
    : m_bUseVirtualAppend(bUseVirtualAppend), m_pkVisibleSet(pkVisibleSet) {}

void NiCullingProcess::CullObject(NiAVObject& kObject) {
  uint32_t uiSavedPlanes = m_kPlanes.GetActivePlaneState();
  if (uiSavedPlanes != 0) {
    const NiBound& kBound = kObject.GetWorldBound();
    for (uint32_t i = 0; i < NiFrustumPlanes::MAX_PLANES; ++i) {
      if (!m_kPlanes.IsPlaneActive(i)) continue;
      float fDistance = m_kPlanes.GetPlane(i).Distance(kBound.m_kCenter);
      // Signed distance against radius: with radius 2, a centre at -2 or less is culled, at 2 or
      // more the plane is switched off, and in between it stays active for the children.
      if (fDistance <= -kBound.m_fRadius) {
        m_kPlanes.SetActivePlaneState(uiSavedPlanes);
        return;
      }
      // Wholly inside this plane: the subtree need not test it again.
      if (fDistance >= kBound.m_fRadius) m_kPlanes.DisablePlane(i);
    }
  }
  // With no plane active the bound is not even fetched and the object collects directly. The
  // restore after it gives siblings the planes their parent had.
  kObject.CollectVisible(*this);
  m_kPlanes.SetActivePlaneState(uiSavedPlanes);
}

void NiCullingProcess::Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) {
  if (!pkCamera || !pkScene) return;
  m_pkCamera = pkCamera;
  m_kFrustum = pkCamera->GetViewFrustum();
  m_kPlanes.Set(m_kFrustum, pkCamera->GetWorldTransform());
  NiVisibleArray* pkOwnSet = m_pkVisibleSet;
  if (pkVisibleSet) m_pkVisibleSet = pkVisibleSet;
  // Without an array of either kind the scene is not walked, in append mode too.
  if (m_pkVisibleSet) pkScene->Cull(*this);
  m_pkVisibleSet = pkOwnSet;
  m_pkCamera = nullptr;
}

void NiCullingProcess::SetFrustum(const NiViewFrustum& kFrustum) {
  // The planes need the camera's world transform, and the camera is known only during Process.
  if (!m_pkCamera) return;
  m_kFrustum = kFrustum;
  m_kPlanes.Set(m_kFrustum, m_pkCamera->GetWorldTransform());
}
