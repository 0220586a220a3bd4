#pragma once
// The engine's ray query: which objects under its target a ray hits, and
// where. The hits are kept between picks and reused.
#include <cstdint>

#include "engine/collision/NiPickResults.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class NiPick {
 public:
  enum HitMode : uint32_t { FIND_ALL = 0, FIND_FIRST = 1 };
  enum Order : uint32_t { SORT = 0, NO_SORT = 1 };
  enum TestLevel : uint32_t { TEST_BOUNDS = 0, TEST_TRIANGLES = 1 };
  enum ResultSpace : uint32_t { MODEL_COORDINATES = 0, WORLD_COORDINATES = 1 };

  NiPick(uint32_t uiCapacity = 0, uint32_t uiGrowBy = 1) : m_kResults(uiCapacity, uiGrowBy) {}

  void SetTarget(NiAVObject* pkRoot) { m_spRoot = pkRoot; }
  NiAVObject* GetTarget() const { return m_spRoot; }
  NiPickResults& GetResults() { return m_kResults; }
  const NiPickResults& GetResults() const { return m_kResults; }
  void ClearResults() { m_kResults.ClearValid(); }

  // Walks the target with the ray. Unless the order is unsorted, only bounds
  // are tested or there is one hit: first-hit mode keeps the nearest hit
  // alone, all-hits mode sorts the hits nearest first.
  bool PickObjects(const NiPoint3& kOrigin, const NiPoint3& kDir, bool bAppend = false);
  // The early stop of the walk: first-hit mode, unsorted, a hit found.
  bool StopsEarly() const { return m_eHitMode == FIND_FIRST && m_eOrder == NO_SORT && m_kResults.GetValidCount() != 0; }

  HitMode m_eHitMode = FIND_ALL;
  Order m_eOrder = SORT;
  TestLevel m_eTestLevel = TEST_TRIANGLES;
  ResultSpace m_eResultSpace = WORLD_COORDINATES;
  bool m_bFrontOnly = true;
  bool m_bSkipAppCulled = false;
  bool m_bWantTexture = false;
  bool m_bWantNormal = false;
  bool m_bWantSmoothNormal = false;
  bool m_bWantColor = false;

 private:
  NiPointer<NiAVObject> m_spRoot;
  NiPickResults m_kResults;
};
