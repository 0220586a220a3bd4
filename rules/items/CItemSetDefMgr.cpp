#include "rules/items/CItemSetDefMgr.h"

#include <cstring>
#include <string>

#include "rules/items/CItemDefMgr.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr const char* kSetBuildFunction = "CItemSetDefMgr::Build";

// Abilities kept in 64 bits; a set cannot grant them.
bool IsWideSetAbil(int32_t type) { return type == 512 || type == 513 || type == 2024 || type == 3033; }

}  // namespace

CItemSetDefMgr::~CItemSetDefMgr() { CItemSetDefMgr::Clear(); }

bool CItemSetDefMgr::Build(const CONT_ROW& sets, const CONT_ABIL_ROW& optionAbils, const CItemDefMgr& items) {
  Clear();
  bool result = true;
  for (const auto& [key, row] : sets) {
    CItemSetDef* def = NewDef();
    def->SetSetNo(row.m0[0]);
    def->SetNameNo(row.m0[1]);
    int32_t optionAbilNo = 0;
    int32_t itemNos[10];
    std::memcpy(&optionAbilNo, row.m8, sizeof(optionAbilNo));  // the row is packed
    std::memcpy(itemNos, row.m16, sizeof(itemNos));
    if (optionAbilNo != 0 && !ApplyOptionAbils(*def, optionAbilNo, optionAbils)) result = false;
    if (!AddMembers(*def, itemNos, items)) result = false;
    const int32_t setNo = def->GetSetNo();
    if (!InsertDef(tagTBL_KEY<int>(setNo), def)) {
      rulelog::VerifyInfo(1, kSetBuildFunction, 228, L"Duplicater ItemSet No[" + std::to_wstring(setNo) + L"]");
      result = false;
    }
  }
  return result && DataCheck();
}

bool CItemSetDefMgr::ApplyOptionAbils(CItemSetDef& def, int32_t optionAbilNo, const CONT_ABIL_ROW& optionAbils) {
  const auto found = optionAbils.find(tagTBL_KEY<int>(optionAbilNo));
  if (found == optionAbils.end()) {
    rulelog::VerifyInfo(1, kSetBuildFunction, 192,
                        L"Can't Find OptionAbil[" + std::to_wstring(optionAbilNo) + L"], from [TB_DefItemOptionAbil]");
    return false;
  }
  bool result = true;
  for (const tagTBL_DEF_ITEM_OPTION_ABILElem& row : found->second.f2) {
    int32_t count = 0;
    int32_t types[10];
    int32_t values[10];
    std::memcpy(&count, &row.m0[0], sizeof(count));
    std::memcpy(types, row.m8, sizeof(types));
    std::memcpy(values, row.m48, sizeof(values));
    bool applied = false;
    for (int place = 0; place < 10; ++place) {
      const int32_t type = types[place];
      if (type == 0) continue;
      if (IsWideSetAbil(type)) {
        rulelog::VerifyInfo(1, kSetBuildFunction, 153, L"Error!!");
        result = false;
        continue;
      }
      const uint16_t abil = static_cast<uint16_t>(type);
      if (def.HasAbil(abil)) {
        const std::wstring placeText = std::to_wstring(place + 1);
        rulelog::VerifyInfo(1, kSetBuildFunction, 163,
                            L"SetNo[" + std::to_wstring(def.GetSetNo()) + L"] is a Duplicate Have Avil [Type:" +
                                std::to_wstring(type) + L" Value:" + std::to_wstring(def.GetAbil(abil)) +
                                L"] in a [Table:TB_DefOptionAbil, OptionAbilNo:" + std::to_wstring(optionAbilNo) +
                                L", Type" + placeText + L":" + std::to_wstring(type) + L", Value" + placeText +
                                L":" + std::to_wstring(values[place]) + L"]");
        result = false;
      }
      def.SetAbil(abil, values[place]);
      applied = true;
    }
    if (applied) Snapshot(def, count);
  }
  return result;
}

void CItemSetDefMgr::Snapshot(const CItemSetDef& def, int32_t count) {
  CItemSetDef*& step = m_kStepDefs[{def.GetSetNo(), count}];
  if (step == nullptr) step = NewDef();
  *step = def;
}

bool CItemSetDefMgr::AddMembers(CItemSetDef& def, const int32_t (&itemNos)[10], const CItemDefMgr& items) {
  bool result = true;
  for (int32_t itemNo : itemNos) {
    if (itemNo == 0) continue;
    if (items.GetDef(itemNo) == nullptr) {
      rulelog::VerifyInfo(1, kSetBuildFunction, 218, L"Can't Find ItemDef[" + std::to_wstring(itemNo) + L"]");
      result = false;
      continue;
    }
    if (!m_kItemToSet.emplace(itemNo, def.GetSetNo()).second) {
      rulelog::VerifyInfo(1, kSetBuildFunction, 210, L"Already Insert ItemNo[" + std::to_wstring(itemNo) + L"]");
      result = false;
    }
    def.AddMember(itemNo);
  }
  return result;
}

void CItemSetDefMgr::Clear() {
  TDefMgr::Clear();
  m_kItemToSet.clear();
  for (auto& [key, step] : m_kStepDefs) DeleteDef(&step);
  m_kStepDefs.clear();
}

void CItemSetDefMgr::Swap(CItemSetDefMgr& other) {
  TDefMgr::Swap(other);
  m_kItemToSet.swap(other.m_kItemToSet);
  m_kStepDefs.swap(other.m_kStepDefs);
}

int32_t CItemSetDefMgr::GetItemSetNo(int32_t itemNo) const {
  const auto found = m_kItemToSet.find(itemNo);
  return found == m_kItemToSet.end() ? 0 : found->second;
}

const CItemSetDef* CItemSetDefMgr::GetEquipAbil(int32_t setNo, int32_t count) const {
  if (GetDef(setNo) == nullptr) return nullptr;
  for (; count > 0; --count) {
    const auto found = m_kStepDefs.find({setNo, count});
    if (found != m_kStepDefs.end()) return found->second;
  }
  return nullptr;
}

const CItemSetDef* CItemSetDefMgr::GetWornStep(const CItemSetDef& def, const CONT_EQUIP_ITEM& equipped,
                                               const CUnit* unit, bool& complete) const {
  const int32_t count = def.CountEquipped(equipped, unit, complete);
  return count > 0 ? GetEquipAbil(def.GetSetNo(), count) : nullptr;
}
