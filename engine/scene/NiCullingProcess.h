#pragma once
// Walks a scene with the six planes of a camera's view volume and collects
// the visible geometry into a visible array. A subtree whose bound lies
// outside a plane is skipped whole; one that lies inside a plane does not
// test that plane again below.
#include <cstdint>

#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiViewFrustum.h"

class NiAVObject;
class NiCamera;
class NiGeometry;
class NiVisibleArray;

class NiCullingProcess {
 public:
  // With the append hook on, visible geometry goes to AppendGeometry instead
  // of the array.
  explicit NiCullingProcess(NiVisibleArray* pkVisibleSet, bool bUseVirtualAppend = false);
  virtual ~NiCullingProcess() = default;
  NiCullingProcess(const NiCullingProcess&) = delete;
  NiCullingProcess& operator=(const NiCullingProcess&) = delete;

  // Tests the object's world bound against the active planes and lets it
  // collect what is visible.
  virtual void CullObject(NiAVObject& kObject);
  // Culls the scene against the camera; a given visible array replaces the
  // process's own for this call. Nothing without a camera or a scene.
  virtual void Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet);
  // Receives the visible geometry when the append hook is on.
  virtual void AppendGeometry(NiGeometry&) {}

  bool GetUseVirtualAppend() const { return m_bUseVirtualAppend; }
  NiVisibleArray* GetVisibleSet() const { return m_pkVisibleSet; }
  // Set only while a scene is processed.
  const NiCamera* GetCamera() const { return m_pkCamera; }
  const NiViewFrustum& GetFrustum() const { return m_kFrustum; }
  const NiFrustumPlanes& GetFrustumPlanes() const { return m_kPlanes; }
  // While processing: culls with another frustum from the same camera.
  void SetFrustum(const NiViewFrustum& kFrustum);

 private:
  bool m_bUseVirtualAppend;
  NiVisibleArray* m_pkVisibleSet;
  const NiCamera* m_pkCamera = nullptr;
  NiViewFrustum m_kFrustum;
  NiFrustumPlanes m_kPlanes;
};
