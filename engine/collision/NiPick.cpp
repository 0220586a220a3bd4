/*
 * Runs a ray through the target and then arranges the hits that the walk left in the result list.
 * The walk gets this object itself, both for its settings and for its results.
 */
#include "engine/collision/NiPick.h"

#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiPickRecord.h"

bool NiPick::PickObjects(const NiPoint3& kOrigin, const NiPoint3& kDir, bool bAppend) {
  if (!bAppend) m_kResults.ClearValid();
  bool bHit = NiCollisionWalk::PickObject(kOrigin, kDir, *this, m_spRoot);
  uint32_t uiCount = m_kResults.GetValidCount();
  if (!bHit || uiCount == 0) return false;
  if (m_eOrder == NO_SORT || m_eTestLevel == TEST_BOUNDS || uiCount == 1) return true;
  if (m_eHitMode == FIND_FIRST) {
    uint32_t uiNearest = 0;
    for (uint32_t i = 1; i < uiCount; ++i) {
      if (m_kResults.GetAt(i)->m_fDistance < m_kResults.GetAt(uiNearest)->m_fDistance) uiNearest = i;
    }
    m_kResults.Swap(0, uiNearest);
    m_kResults.SetValidCount(1);
    return true;
  }
  // Hits kept by bAppend are sorted along with the new ones. Distances 5, 2, 3 become 2, 5, 3 and
  // then 2, 3, 5.
  for (uint32_t i = 0; i < uiCount; ++i) {
    for (uint32_t j = i + 1; j < uiCount; ++j) {
      if (m_kResults.GetAt(i)->m_fDistance > m_kResults.GetAt(j)->m_fDistance) m_kResults.Swap(i, j);
    }
  }
  return true;
}
