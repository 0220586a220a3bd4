/*
 * Clears the record of appended geometries before the base walk starts, so a geometry reached
 * through two portals is offered twice but added once.
 */
#include "engine/portal/NiPortalCullingProcess.h"

#include "engine/scene/NiVisibleArray.h"

void NiPortalCullingProcess::Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) {
  m_kAppended.clear();
  NiCullingProcess::Process(pkCamera, pkScene, pkVisibleSet);
}

void NiPortalCullingProcess::AppendGeometry(NiGeometry& kGeometry) {
  if (!m_kAppended.insert(&kGeometry).second || !GetVisibleSet()) return;
  GetVisibleSet()->Add(kGeometry);
}
