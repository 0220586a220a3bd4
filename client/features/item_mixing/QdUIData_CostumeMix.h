#pragma once
// The costume mixer's state, kept in the window data registry under its
// type: the NPC that offered it, the three dropped positions and whether
// the mix runs.
#include "base/text/GUID.h"
#include "client/features/enhance/common/QdUIData_Base.h"
#include "rules/items/SItemPos.h"

namespace lwItemMix {

class QdUIData_CostumeMix : public QdUIData_Base {
 public:
  explicit QdUIData_CostumeMix(const Kt::GUID& kNpc) : kNpc(kNpc) {}
  int32_t GetType() const override { return COSTUME_MIX; }

  Kt::GUID kNpc;
  SItemPos kFirst;
  SItemPos kSecond;
  SItemPos kThird;
  bool bThirdPlaced = false;
  bool bMixing = false;
};

}  // namespace lwItemMix
