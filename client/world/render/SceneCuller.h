#pragma once
// The scene drawers' culler: the world's roots culled for the frame's
// camera into one visible array. Hardware occlusion is off (the drawers
// switch it off and nothing switches it on), so the drawn set is the
// frustum-culled one.
#include <cstdint>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"

class NiAVObject;
class NiCamera;

namespace Lumvexa::Renderer::OCuller {

class SceneCuller {
 public:
  SceneCuller() : m_kProcess(nullptr) {}
  SceneCuller(const SceneCuller&) = delete;
  SceneCuller& operator=(const SceneCuller&) = delete;

  // Stores the camera and empties the array.
  void SetCamera(NiCamera* pkCamera);
  // How many objects were added (with reset the array is emptied first).
  uint32_t Cull(NiAVObject* pkRoot, bool bReset);
  void SetEnabled(bool bEnabled) { m_bOcclusion = bEnabled; }
  bool IsEnabled() const { return m_bOcclusion; }
  // The camera is let go at the end of the frame.
  void Finish() { m_pkCamera = nullptr; }
  NiVisibleArray& GetDrawSet() { return m_kVisible; }

 private:
  NiCamera* m_pkCamera = nullptr;
  NiCullingProcess m_kProcess;
  NiVisibleArray m_kVisible{1024, 1024};
  bool m_bOcclusion = false;
};

}  // namespace Lumvexa::Renderer::OCuller
