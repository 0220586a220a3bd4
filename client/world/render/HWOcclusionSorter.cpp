/*
 * Accept turns away objects with a zero world radius, app-culled ones and those without an
 * occlusion controller, and refreshes the controller of the rest with the camera. Visit then files
 * a geometry by its controller's bits, so it can land in both lists or in neither.
 */
#include "client/world/render/HWOcclusionSorter.h"

#include "client/world/render/OcclusionTimeController.h"
#include "engine/scene/NiGeometry.h"

namespace Lumvexa::Renderer::OCuller::HW {

bool OcclusionSorter::Accept(NiAVObject* pkObject, NiCamera* pkCamera) {
  if (!pkObject || pkObject->GetWorldBound().m_fRadius == 0.0f || pkObject->GetAppCulled()) return false;
  OcclusionTimeController* pkController = OcclusionTimeController::Find(*pkObject);
  if (!pkController) return false;
  pkController->Refresh(pkCamera);
  return true;
}

void OcclusionSorter::OnBegin() {
  m_kOccluders.clear();
  m_kOccludees.clear();
}

// The cast is unchecked, so whatever comes through Accept must be an NiGeometry.
void OcclusionSorter::Visit(NiAVObject* pkObject) {
  auto* pkGeometry = static_cast<NiGeometry*>(pkObject);
  const int32_t iBits = OcclusionTimeController::OccluderBits(*pkGeometry);
  if (iBits & OcclusionTimeController::MAY_OCCLUDE) m_kOccluders.push_back(pkGeometry);
  if (iBits & OcclusionTimeController::TESTED) m_kOccludees.push_back(pkGeometry);
}

}  // namespace Lumvexa::Renderer::OCuller::HW
