#pragma once
// The scene drawers' culler: the world's roots culled for the frame's
// camera into one visible array, and, while its switch is on, hardware
// occlusion over the registered roots, whose visible set is then the one
// drawn. The drawers switch occlusion off and nothing switches it on, so the
// drawn set is the frustum-culled one.
#include <cstdint>
#include <memory>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"

class NiAVObject;
class NiCamera;

namespace Lumvexa::Renderer::OCuller {

namespace HW {
class OcclusionCuller;
class OcclusionRegistry;
}  // namespace HW

class SceneCuller {
 public:
  SceneCuller();
  ~SceneCuller();
  SceneCuller(const SceneCuller&) = delete;
  SceneCuller& operator=(const SceneCuller&) = delete;

  // Stores the camera and empties the array.
  void SetCamera(NiCamera* pkCamera);
  // Registered for occlusion while the switch is on.
  void AddRoot(NiAVObject* pkRoot);
  // How many objects were added (with reset the array is emptied first).
  uint32_t Cull(NiAVObject* pkRoot, bool bReset);
  // Either way every query and registration goes.
  void SetEnabled(bool bEnabled);
  bool IsEnabled() const { return m_bOcclusion; }
  // Runs the occlusion pass while on; the camera is let go.
  void Finish();
  NiVisibleArray& GetDrawSet();

  HW::OcclusionCuller& GetOcclusionCuller() { return *m_pkOcclusion; }
  HW::OcclusionRegistry& GetRegistry() { return *m_pkRegistry; }

 private:
  NiCamera* m_pkCamera = nullptr;
  NiCullingProcess m_kProcess{nullptr};
  NiVisibleArray m_kVisible{1024, 1024};
  bool m_bOcclusion = false;
  std::unique_ptr<HW::OcclusionCuller> m_pkOcclusion;
  std::unique_ptr<HW::OcclusionRegistry> m_pkRegistry;
};

}  // namespace Lumvexa::Renderer::OCuller
