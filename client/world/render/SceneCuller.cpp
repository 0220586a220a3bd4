/*
 * Gathers visible objects for one camera at a time and picks the set to draw. The order is
 * SetCamera, Cull for each root, Finish, then GetDrawSet; with occlusion on, Finish fills the set
 * that is returned.
 */
#include "client/world/render/SceneCuller.h"

#include "client/world/render/HWOcclusionCuller.h"
#include "client/world/render/HWOcclusionRegistry.h"
#include "engine/scene/NiDrawScene.h"

namespace Lumvexa::Renderer::OCuller {

SceneCuller::SceneCuller()
    : m_pkOcclusion(std::make_unique<HW::OcclusionCuller>()),
      m_pkRegistry(std::make_unique<HW::OcclusionRegistry>(*m_pkOcclusion)) {}

SceneCuller::~SceneCuller() {
  // The registry was built on the occlusion culler, so it is emptied and destroyed while that
  // still exists.
  m_pkRegistry->RemoveAll();
  m_pkRegistry.reset();
}

void SceneCuller::SetCamera(NiCamera* pkCamera) {
  m_pkCamera = pkCamera;
  m_kVisible.RemoveAll();
}

void SceneCuller::AddRoot(NiAVObject* pkRoot) {
  if (m_bOcclusion) m_pkRegistry->Register(pkRoot);
}

uint32_t SceneCuller::Cull(NiAVObject* pkRoot, bool bReset) {
  if (bReset) m_kVisible.RemoveAll();
  return NiCullIntoVisibleSet(m_pkCamera, pkRoot, m_kProcess, m_kVisible, false);
}

void SceneCuller::SetEnabled(bool bEnabled) {
  // Roots must be added after this call, since it drops earlier registrations even when the switch
  // does not change.
  m_bOcclusion = bEnabled;
  m_pkOcclusion->ClearQueries();
  m_pkRegistry->RemoveAll();
}

void SceneCuller::Finish() {
  if (m_bOcclusion) m_pkOcclusion->Run(m_pkCamera, m_kVisible, true);
  m_pkCamera = nullptr;
}

NiVisibleArray& SceneCuller::GetDrawSet() { return m_bOcclusion ? m_pkOcclusion->GetVisibleSet() : m_kVisible; }

}  // namespace Lumvexa::Renderer::OCuller
