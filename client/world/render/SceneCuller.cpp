#include "client/world/render/SceneCuller.h"

#include "engine/scene/NiDrawScene.h"

namespace Lumvexa::Renderer::OCuller {

void SceneCuller::SetCamera(NiCamera* pkCamera) {
  m_pkCamera = pkCamera;
  m_kVisible.RemoveAll();
}

uint32_t SceneCuller::Cull(NiAVObject* pkRoot, bool bReset) {
  if (bReset) m_kVisible.RemoveAll();
  return NiCullIntoVisibleSet(m_pkCamera, pkRoot, m_kProcess, m_kVisible, false);
}

}  // namespace Lumvexa::Renderer::OCuller
