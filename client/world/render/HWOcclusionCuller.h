#pragma once
// Hardware occlusion: each frame the candidates are sorted nearest first,
// the occluders lay their depth without colour, last frame's queries are
// read (more than 3 pixels: visible) and every occludee's proxy is drawn
// inside a new query. A geometry is drawn one frame after its query saw
// it. Queries are keyed by geometry and go with their controller.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiTMap.h"

class NiCamera;
class NiGeometry;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionDepthTestD3D;
class OcclusionQueryD3D;
class OcclusionRenderState;
class OcclusionSorter;
class OcclusionTimeController;

class OcclusionCuller {
 public:
  // More pixels than this make a geometry visible.
  static constexpr uint32_t HIDDEN_PIXELS = 3;

  OcclusionCuller();
  ~OcclusionCuller();
  OcclusionCuller(const OcclusionCuller&) = delete;
  OcclusionCuller& operator=(const OcclusionCuller&) = delete;

  // The count of last frame's queries that did not find their geometry
  // visible.
  uint32_t Run(NiCamera* pkCamera, NiVisibleArray& kCandidates, bool bWait);
  void ClearQueries();
  NiVisibleArray& GetVisibleSet() { return m_kVisible; }

  // Enters a new query for the geometry (replacing one it had); a query
  // that could not be made is dropped.
  void AddQuery(NiGeometry* pkGeometry);
  void RemoveQuery(NiGeometry* pkGeometry);
  bool HasQuery(NiGeometry* pkGeometry) const { return m_kQueries.Find(pkGeometry) != nullptr; }
  size_t GetQueryCount() const { return m_kQueries.GetCount(); }
  OcclusionDepthTestD3D& GetDepthTest() { return *m_pkDepthTest; }
  OcclusionRenderState& GetRenderState() { return *m_pkRenderState; }

  // Kept by the controllers, so that a geometry's query and pending entry
  // go with its controller.
  void AddController(OcclusionTimeController* pkController);
  void RemoveController(OcclusionTimeController* pkController, NiGeometry* pkGeometry);
  void ForgetGeometry(NiGeometry* pkGeometry);

 private:
  static bool OnDeviceReset(bool bBeforeReset, uint32_t uiData);

  // 37 buckets by geometry address; owns the queries.
  NiTMap<NiGeometry*, std::unique_ptr<OcclusionQueryD3D>> m_kQueries{37};
  std::unique_ptr<OcclusionRenderState> m_pkRenderState;
  std::unique_ptr<OcclusionDepthTestD3D> m_pkDepthTest;
  std::unique_ptr<OcclusionSorter> m_pkSorter;
  std::vector<NiGeometry*> m_kPending;
  NiVisibleArray m_kVisible{1024, 1024};
  std::set<OcclusionTimeController*> m_kControllers;
  uint32_t m_uiResetKey;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
