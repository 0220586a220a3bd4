#pragma once
// A culling pass that skips, before the frustum test, every object whose
// bounding sphere lies wholly in the shadow of one of its planar occluders
// as seen from the camera; the object's subtree goes with it. Occluders are
// geometry named "PlanarOccluder" anywhere, and the geometry directly below
// a node whose name holds "Occluder". No drawer attaches it by default.
#include <vector>

#include "client/world/render/SWOccluder.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiScene;

namespace Lumvexa::Renderer::OCuller::SW {

class OcclusionCuller : public NiCullingProcess {
 public:
  OcclusionCuller();
  ~OcclusionCuller() override;

  // The occluders below the scene-graph roots of every entity.
  void AddScene(NiScene* pkScene);
  void FindOccluders(NiAVObject* pkObject, bool bForced);
  void RemoveAll();
  const std::vector<NiPointer<Occluder>>& GetOccluders() const { return m_kOccluders; }

  void Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) override;
  void CullObject(NiAVObject& kObject) override;

 private:
  std::vector<NiPointer<Occluder>> m_kOccluders;
};

}  // namespace Lumvexa::Renderer::OCuller::SW
