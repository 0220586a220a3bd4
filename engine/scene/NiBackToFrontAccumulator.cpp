/*
 * Queues geometry pointers while a scene is accumulated, then sorts them by depth and draws them
 * at the close. Sort copies the queue into two parallel arrays, items and depths, which the
 * quicksort permutes together. The queue holds plain pointers, so queued geometry must stay alive
 * until CloseAccumulation has drawn it.
 */
#include "engine/scene/NiBackToFrontAccumulator.h"

#include <utility>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"

NiImplementTypeRecord(NiBackToFrontAccumulator, NiAccumulator);

void NiBackToFrontAccumulator::QueueVisibleArray(NiVisibleArray& kArray) {
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) m_kItems.AddTail(&kArray.GetAt(i));
}

void NiBackToFrontAccumulator::CloseAccumulation() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer) return;
  Sort();
  // The sort is ascending, so walking down from the last index draws the farthest first; three
  // items are drawn as 2, 1, 0.
  for (uint32_t i = m_uiNumItems; i-- > 0;) {
    m_uiCurrItem = i;
    if (!m_apkItems[i]) break;
    m_apkItems[i]->RenderImmediate(pkRenderer);
  }
  m_kItems.RemoveAll();
  NiAccumulator::CloseAccumulation();
}

float NiBackToFrontAccumulator::GetDepth(const NiGeometry& kGeometry, const NiPoint3& kViewDir) const {
  // The eye position is not subtracted: it would shift each depth by the same amount and leave the
  // order unchanged.
  return kGeometry.GetWorldBound().m_kCenter.Dot(kViewDir);
}

void NiBackToFrontAccumulator::Sort() {
  m_uiNumItems = m_kItems.GetSize();
  if (m_uiNumItems == 0) return;
  // The arrays only grow, and their old contents can be dropped because the loop below refills
  // them.
  if (m_uiMaxItems < m_uiNumItems) {
    m_apkItems.reset(new NiGeometry*[m_uiNumItems]);
    m_afDepths.reset(new float[m_uiNumItems]);
    m_uiMaxItems = m_uiNumItems;
  }
  const NiCamera* pkCamera = GetCamera();
  NiPoint3 kViewDir = pkCamera ? pkCamera->GetWorldDirection() : NiPoint3::ZERO;
  uint32_t i = 0;
  for (NiTListIterator kPos = m_kItems.GetHeadPos(); kPos; kPos = m_kItems.GetNextPos(kPos), ++i) {
    NiGeometry* pkGeometry = m_kItems.Get(kPos);
    m_apkItems[i] = pkGeometry;
    m_afDepths[i] = pkGeometry ? GetDepth(*pkGeometry, kViewDir) : 0.0f;
  }
  SortObjectsByDepth(0, static_cast<int32_t>(m_uiNumItems) - 1);
}

// For depths 5, 1, 3 this gives 3. Taking a median keeps input that is already sorted from
// splitting badly.
float NiBackToFrontAccumulator::ChoosePivot(int32_t iLow, int32_t iHigh) const {
  float fX = m_afDepths[iLow];
  float fY = m_afDepths[(iLow + iHigh) >> 1];
  float fZ = m_afDepths[iHigh];
  if (fX < fY) return fY < fZ ? fY : (fX < fZ ? fZ : fX);
  return fX < fZ ? fX : (fY < fZ ? fZ : fY);
}

// Partitions around the pivot value, recurses into the lower part and loops on the upper. Depths
// 5, 1, 3 with pivot 3 become 3, 1, 5 with j = 1, so 0 to 1 is sorted next. Equal depths may
// change places.
void NiBackToFrontAccumulator::SortObjectsByDepth(int32_t iLow, int32_t iHigh) {
  while (iLow < iHigh) {
    float fPivot = ChoosePivot(iLow, iHigh);
    int32_t i = iLow - 1;
    int32_t j = iHigh;
    for (;; --j) {
      if (m_afDepths[j] > fPivot) continue;
      do {
        ++i;
      } while (m_afDepths[i] < fPivot);
      if (i >= j) break;
      std::swap(m_afDepths[i], m_afDepths[j]);
      std::swap(m_apkItems[i], m_apkItems[j]);
    }
    // A split at iHigh would make the recursion repeat the same range, so the range is shortened
    // by one instead.
    if (j == iHigh) {
      --iHigh;
    } else {
      SortObjectsByDepth(iLow, j);
      iLow = j + 1;
    }
  }
}

NiObject* NiBackToFrontAccumulator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBackToFrontAccumulator;
  RegisterClone(pkClone, kContext);
  return pkClone;
}
