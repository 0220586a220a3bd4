/*
 * Splits visible geometry by its stored alpha property: what needs sorting is put into the
 * inherited queue, and the rest is rendered on the spot. GetDepth supplies the sort key for the
 * queued part, and a clone carries both sorting options along.
 */
#include "engine/scene/NiAlphaAccumulator.h"

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"

NiImplementTypeRecord(NiAlphaAccumulator, NiBackToFrontAccumulator);

void NiAlphaAccumulator::QueueVisibleArray(NiVisibleArray& kArray) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) {
    NiGeometry& kGeometry = kArray.GetAt(i);
    NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
    auto* pkAlpha = spState ? spState->GetAlpha() : nullptr;
    // Geometry without a property state or alpha property counts as opaque.
    bool bSorted = pkAlpha && pkAlpha->GetAlphaBlending() && !(m_bObserveNoSortHint && pkAlpha->GetNoSorter()) &&
                   !(kGeometry.GetFlags() & NO_SORT_MASK);
    if (bSorted) m_kItems.AddHead(&kGeometry);
    else if (pkRenderer) kGeometry.RenderImmediate(pkRenderer);
  }
}

float NiAlphaAccumulator::GetDepth(const NiGeometry& kGeometry, const NiPoint3& kViewDir) const {
  float fDepth = NiBackToFrontAccumulator::GetDepth(kGeometry, kViewDir);
  // A depth of 100 with a bound radius of 30 sorts as 70, so large objects are judged by their
  // near side.
  return m_bSortByClosestPoint ? fDepth - kGeometry.GetWorldBound().m_fRadius : fDepth;
}

NiObject* NiAlphaAccumulator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiAlphaAccumulator;
  RegisterClone(pkClone, kContext);
  pkClone->m_bObserveNoSortHint = m_bObserveNoSortHint;
  pkClone->m_bSortByClosestPoint = m_bSortByClosestPoint;
  return pkClone;
}
