#pragma once
// The repair window: one item put in, or every worn item, priced for the
// player and sent in one request naming the NPC. A program-wide object
// (Kt::TSingleton).
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

class QdItemRepairMgr {
 public:
  static constexpr uint16_t kRequest = 14401;

  QdItemRepairMgr() { Clear(false); }
  virtual ~QdItemRepairMgr() = default;

  // False, with the refusal's warning, for an item that cannot be or need
  // not be repaired.
  bool SetRepairItem(const SItemPos& kPos);
  // True when at least one worn item needs a repair.
  bool SetRepairAllInfo();
  // All sends the positions gathered (none: every worn item).
  bool SendReqRepair(bool bAll);
  // 0 when ready, else the text number of what is missing.
  int32_t CheckOK() const;
  void Clear(bool bForgetNpc);

  void SetNpcGuid(const Kt::GUID& kGuid) { m_kNpcGuid = kGuid; }
  int32_t GetNeedMoney() const { return m_iNeedMoney; }
  const SItemPos& GetItemPos() const { return m_kItemPos; }
  const Kt::GUID& GetItemGuid() const { return m_kItemGuid; }

 private:
  Kt::GUID m_kItemGuid;
  SItemPos m_kItemPos;
  std::vector<SItemPos> m_kPositions;
  int32_t m_iNeedMoney = 0;
  bool m_bRepairAll = false;
  Kt::GUID m_kNpcGuid;
};
