#pragma once
// The application's occlusion culler: a culling pass that, while occlusion
// culling is switched on, updates its occluders with the pass's camera and
// leaves out, before the frustum test, every object one of them hides (the
// object's subtree goes with it). Its occluders are the group occluders: a
// geometry named "PlanarOccluder", or one directly below a node whose name
// holds "Occluder", joins the occluder already made for its culling group
// (the integer extra data "OCCLUSION_CULLING_GROUP", a node's group passing
// to what lies below it) when that one takes it in, and otherwise gets an
// occluder of its own. No drawer attaches it by default.
#include <cstdint>
#include <vector>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/Occluder.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiScene;

class NiOcclusionCuller : public NiCullingProcess {
 public:
  static constexpr int32_t NO_GROUP = -1;

  NiOcclusionCuller();
  ~NiOcclusionCuller() override;

  // The occluders below the scene-graph roots of every entity.
  void AddScene(NiScene* pkScene);
  // iGroup: the culling group the object's parent passes on.
  void FindOccluders(NiAVObject* pkObject, int32_t iGroup = NO_GROUP, bool bForced = false);
  void RemoveAll();
  // The first occluder of the group in array order; none for a negative one.
  Occluder* FindOccluder(int32_t iGroup) const;
  // In array order; a slot may be empty.
  const std::vector<NiPointer<Occluder>>& GetOccluders() const { return m_kOccluders; }

  void Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) override;
  void CullObject(NiAVObject& kObject) override;

 private:
  void AddOccluder(NiGeometry* pkGeometry, int32_t iGroup);

  std::vector<NiPointer<Occluder>> m_kOccluders;
};
