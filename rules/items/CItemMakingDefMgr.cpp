#include "rules/items/CItemMakingDefMgr.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"

namespace {

const CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

template <class Table>
const Table& StoredOrCurrent(const Table& stored) {
  if (!stored.empty()) return stored;
  const Table* current = nullptr;
  Tables().GetContDef(current);
  return *current;
}

}  // namespace

bool CItemMakingDefMgr::Build(const CONT_MAKING& makings, const CONT_EXTRA& extras) {
  m_kMakings = makings;
  m_kExtras = extras;
  return !makings.empty() || !extras.empty();
}

bool CItemMakingDefMgr::GetMakingDefs(CONT_MAKING& out) const {
  out = m_kMakings;
  return true;
}

bool CItemMakingDefMgr::GetExtraDefs(CONT_EXTRA& out) const {
  out = m_kExtras;
  return true;
}

bool CItemMakingDefMgr::GetExtraDef(int32_t key, tagTblDefTable073& out) const {
  const CONT_EXTRA& extras = StoredOrCurrent(m_kExtras);
  const auto found = extras.find(tagTBL_KEY<int>(key));
  if (found == extras.end()) return false;
  out = found->second;
  return true;
}

bool CItemMakingDefMgr::GetMakingDef(int32_t makingNo, tagTblDefTable071& out) const {
  const CONT_MAKING* makings = nullptr;
  Tables().GetContDef(makings);
  const auto found = makings->find(tagTBL_KEY<int>(makingNo));
  if (found == makings->end()) return false;
  out = found->second;
  return true;
}

bool CItemMakingDefMgr::GetMakingInfo(SItemMakingInfo& out, int32_t makingNo) const {
  tagTblDefTable071 row;
  if (!GetMakingDef(makingNo, row)) return false;
  out = SItemMakingInfo();
  std::memcpy(out.iField, row.m0, sizeof(out.iField));
  static_assert(sizeof(row.m36) == sizeof(out.iResultElementsNo) + sizeof(out.iResultCountControlNo));
  std::memcpy(out.iResultElementsNo, row.m36, sizeof(out.iResultElementsNo));
  std::memcpy(out.iResultCountControlNo, row.m36 + sizeof(out.iResultElementsNo), sizeof(out.iResultCountControlNo));

  const CItemBagMgr& bags = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr();
  if (bags.GetBagElements(out.iField[4], out.kMaterials) != 0) return false;
  if (bags.GetCountControl(out.iField[5], out.kMaterialCounts) != 0) return false;
  for (int slot = 0; slot < 10; ++slot) {
    if (bags.GetBagElements(out.iResultElementsNo[slot], out.kResults[slot]) != 0) return false;
    if (bags.GetCountControl(out.iResultCountControlNo[slot], out.kResultCounts[slot]) != 0) return false;
  }
  return true;
}

bool CItemMakingDefMgr::GetMakingInfoList(int32_t typeMask, CONT_MAKING_INFO& out) const {
  out.clear();
  if (typeMask == 0) return false;
  for (const auto& [key, row] : StoredOrCurrent(m_kMakings)) {
    if ((row.m0[1] & typeMask) == 0) continue;
    SItemMakingInfo info;
    if (GetMakingInfo(info, row.m0[0])) out.emplace(row.m0[0], info);
  }
  return true;
}
