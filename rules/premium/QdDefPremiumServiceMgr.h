#pragma once
// The premium-service definitions by service number, built from the service
// table and the kind table.
#include <cstdint>
#include <map>

#include "rules/premium/SPremiumServiceDef.h"
#include "rules/tables/TableNames.h"

namespace Kt {
class TimeStamp;
}

class QdDefPremiumServiceMgr {
 public:
  using CONT_DEF = std::map<int32_t, SPremiumServiceDef>;

  // Rebuilds from scratch (players keep the kinds they share); always true.
  // A kind named twice in one service keeps the first; kind rows missing
  // from the table and ids without a kind are skipped.
  bool Build(const CONT_DEF_PREMIUM_SERVICE& services, const CONT_DEF_PREMIUM_TYPE& types);
  void Clear() { m_kDef.clear(); }
  const SPremiumServiceDef* GetDef(int32_t serviceNo) const;
  // A grant from now on the game clock for the service's days, and its kinds
  // added to the maps (shared kinds shared, kinds with player data cloned);
  // entries already there stay. False, nothing written, for an unknown number.
  bool GetPremiumService(int32_t serviceNo, Kt::TimeStamp& start, Kt::TimeStamp& end, CONT_PREMIUM_SERVICE_TYPE& shared,
                         CONT_PREMIUM_SERVICE_TYPE& custom) const;

  const CONT_DEF& GetContDef() const { return m_kDef; }

 private:
  CONT_DEF m_kDef;
};
