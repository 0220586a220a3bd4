// The gather-type pickers of the two job-skill lists: an all-types row,
// then the skills the player can work with, then the others greyed.
#include <functional>
#include <map>

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Compared with m0 of a skill row; the gathering picker leaves this type out, while the crafting
// picker does not test for it.
constexpr int32_t kExcludedGatherType = 10;

using JobSkillRowFilter = std::function<bool(const tagTblDefTable188&)>;

// Searches the active windows only, so a picker whose window is not open gives null and
// FillTypeList does nothing.
XUI::CXUI_List* GatherTypeList(const wchar_t* pwcWindowId) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pwcWindowId);
  XUI::CXUI_Wnd* pkFrame = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_SELECT_ITEMTYPE_LIST") : nullptr;
  return pkFrame != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkFrame->GetControl(L"LST_SELECT_TYPE")) : nullptr;
}

void AddTypeRow(XUI::CXUI_List& kList, const std::wstring& kText, int32_t iGatherType, bool bGrey) {
  XUI::tagListItem* pkItem = kList.AddItem(kText, iGatherType);
  // The row's window is needed for the text and the grey state; without one the item stays in the
  // list as AddItem made it.
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  pkItem->pWnd->VSetText(kText);
  pkItem->pWnd->SetGrayScale(bGrey);
}

std::wstring KindText(int32_t iKind) {
  switch (iKind) {
    case 1:
      return TTW(799583);
    case 11:
      return TTW(799584);
    case 21:
      return TTW(799585);
    default:
      // Any other kind gets the same text as the all-types row.
      return TTW(799501);
  }
}

// A row only for a skill with a definition string.
void AddGatherTypeRow(XUI::CXUI_List& kList, int32_t iSkillNo, const tagTblDefTable188& kRow, bool bGrey) {
  std::wstring kName;
  if (!Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iSkillNo, kName)) return;
  // The row carries the skill's gather type m0, not its number, so two skills with the same m0
  // give rows with equal values.
  AddTypeRow(kList, KindText(kRow.kind) + kName, kRow.m0, bGrey);
}

// Skill 1 of every entry the player can do, by skill number.
std::map<int32_t, const tagTblDefTable188*> PlayersJobSkills() {
  std::map<int32_t, const tagTblDefTable188*> kSkills;
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  const auto& kJobSkills = kTables.Table<188>();
  for (const auto& [iSaveIdx, kEntry] : kTables.Table<186>()) {
    if (!JobSkill_CanUseSaveIdx(JobSkillPlayerUnit(), iSaveIdx)) continue;
    const auto kFound = kJobSkills.find(tagTBL_KEY<int>(kEntry.need[0].jobSkillNo));
    // Many entries can share a first skill; emplace keeps the first, so each skill appears once.
    // The stored pointers lead into table 188 and are valid only while that table stays unchanged.
    if (kFound != kJobSkills.end()) kSkills.emplace(kFound->first.key, &kFound->second);
  }
  return kSkills;
}

void FillTypeList(const wchar_t* pwcWindowId, bool bGathering, const JobSkillRowFilter& kWanted) {
  XUI::CXUI_List* pkList = GatherTypeList(pwcWindowId);
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  // An empty skill table leaves the gathering picker as it was, while the crafting picker is still
  // cleared and given its all-types row.
  if (pkList == nullptr || (bGathering && kTables.Table<188>().empty())) return;
  pkList->ClearList();
  // Gather type 0 stands for all types. The row is added before the player is checked, so it is
  // there even without a unit.
  AddTypeRow(*pkList, TTW(799501), 0, false);
  if (JobSkillPlayerUnit() == nullptr || (bGathering && kTables.Table<186>().empty())) return;
  // Built once and used by both loops: the first lists these skills, the second uses the map to
  // skip them.
  const auto kMine = PlayersJobSkills();
  for (const auto& [iSkillNo, pkRow] : kMine) {
    if (kWanted(*pkRow)) AddGatherTypeRow(*pkList, iSkillNo, *pkRow, false);
  }
  for (const auto& [kKey, kRow] : kTables.Table<188>()) {
    // A skill the player has but the filter rejects gets no row at all, since it is skipped here
    // for being in the map. With skills A and B wanted and only A usable, the list reads: all
    // types, A, B in grey.
    if (kMine.count(kKey.key) == 0 && kWanted(kRow)) AddGatherTypeRow(*pkList, kKey.key, kRow, true);
  }
}

}  // namespace

void FillJobSkillItemTypeList() {
  FillTypeList(L"SFRM_JOB_SKILL_ITEM", true, [](const tagTblDefTable188& kRow) {
    // Kinds 1 and 21 are both offered here, less the excluded type; the crafting picker below
    // takes kind 21 alone.
    return kRow.m0 != kExcludedGatherType && (kRow.kind == 1 || kRow.kind == 21);
  });
}

void FillJobSkill3TypeList() {
  FillTypeList(L"SFRM_JL3_ITEM_SELECT", false, [](const tagTblDefTable188& kRow) { return kRow.kind == 21; });
}
