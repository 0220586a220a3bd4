/*
 * Builds the pages of the gathering and crafting lists from the save-index table. Both collect the
 * usable entries of a gather type, asking once per entry whether the player can do it, then put
 * the doable ones first, cut out one page and fill the slots. The crafting list also keeps only
 * skills of the crafting kind and sorts them before that step. The requested page is limited to
 * the last one, and g_iJobSkillPage takes it only after the slots were filled.
 */
#include "client/features/jobskill/JobSkillItemLists.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

int32_t g_iJobSkillPage = 1;
int32_t g_iJobSkillGatherType = 0;
bool g_bJS3OnlyLearn = false;

namespace {

constexpr int32_t kGatherSlotsPerPage = 6;
constexpr int32_t kCraftingKind = 21;

// An entry of a list with whether the player can do it now, asked once.
struct SListedEntry {
  const tagTblDefJobSkillSaveIdx* pkRow;
  bool bDoable;
};
using JobSkillEntries = std::map<int32_t, SListedEntry>;
using JobSkillEntryList = std::vector<std::pair<int32_t, SListedEntry>>;

const CTableDataManager& JobSkillTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

// Null for a skill without a row; callers treat that as gather type 0 and as not a crafting skill.
const tagTblDefTable188* JobSkillRowOf(int32_t iSkillNo) {
  const auto& kSkills = JobSkillTables().Table<188>();
  const auto kFound = kSkills.find(tagTBL_KEY<int>(iSkillNo));
  return kFound != kSkills.end() ? &kFound->second : nullptr;
}

bool IsDoable(int32_t iSaveIdx) { return JobSkill_CanUseSaveIdx(JobSkillPlayerUnit(), iSaveIdx); }

// The listed entries whose skill 1 has the gather type (0: every type);
// false when either table is empty.
bool CollectSaveIdxByGatherType(int32_t iGatherType, JobSkillEntries& kOut) {
  const auto& kEntries = JobSkillTables().Table<186>();
  if (kEntries.empty() || JobSkillTables().Table<188>().empty()) return false;
  for (const auto& [iSaveIdx, kEntry] : kEntries) {
    if (kEntry.usable == 0) continue;
    const tagTblDefTable188* pkSkill = JobSkillRowOf(kEntry.need[0].jobSkillNo);
    // With a filter of 3, an entry whose first skill has type 2 or no row is skipped; filter 0
    // lets both through.
    if (iGatherType != 0 && (pkSkill != nullptr ? pkSkill->m0 : 0) != iGatherType) continue;
    kOut.emplace(iSaveIdx, SListedEntry{&kEntry, IsDoable(iSaveIdx)});
  }
  return true;
}

// Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages, and no entries give 0. iPerPage
// must not be 0, which ShowJobSkill3SelectPage checks first.
int32_t PageCount(size_t uiCount, int32_t iPerPage) {
  return static_cast<int32_t>((uiCount + static_cast<size_t>(iPerPage) - 1) / static_cast<size_t>(iPerPage));
}

// The doable entries in save-index order, then the others in the order given.
JobSkillEntryList DoableFirst(const JobSkillEntryList& kOrdered) {
  // The map sorts the doable entries by save index and also tells the second loop which ones are
  // already listed. For 9 (doable), 4, 7 (doable), 2 the result is 7, 9, 4, 2.
  JobSkillEntries kDoable;
  for (const auto& kEntry : kOrdered) {
    if (kEntry.second.bDoable) kDoable.insert(kEntry);
  }
  JobSkillEntryList kList(kDoable.begin(), kDoable.end());
  for (const auto& kEntry : kOrdered) {
    if (kDoable.count(kEntry.first) == 0) kList.push_back(kEntry);
  }
  return kList;
}

// Page P of the list in the slots; false at a missing slot.
bool FillJobSkillPage(XUI::CXUI_Wnd* pkShadow, const JobSkillEntryList& kList, int32_t iPage, int32_t iPerPage,
                      bool bCrafting) {
  // Pages count from 1: page 2 at 6 a page starts at index 6. A last page may end early and leaves
  // its remaining slots untouched, so the callers reset the slots first.
  const size_t uiFirst = static_cast<size_t>(iPage - 1) * static_cast<size_t>(iPerPage);
  for (int32_t n = 0; n < iPerPage && uiFirst + static_cast<size_t>(n) < kList.size(); ++n) {
    XUI::CXUI_Wnd* pkSlot = JobSkillSlot(pkShadow, n);
    if (pkSlot == nullptr) return false;
    const auto& [iSaveIdx, kListed] = kList[uiFirst + static_cast<size_t>(n)];
    FillJobSkillSlot(pkSlot, iSaveIdx, *kListed.pkRow, kListed.bDoable, bCrafting);
  }
  return true;
}

// Slots a crafting page holds: the builder's grid; 0 without it.
int32_t CraftingSlotsPerPage() {
  // The slots are counted in the active window, so ShowJobSkill3SelectPage has to open it before
  // it asks for the number.
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JL3_ITEM_SELECT");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_ITEM_SHADOW") : nullptr;
  auto* pkBuilder = pkShadow != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(pkShadow->GetControl(L"BLD_ITEM_LIST")) : nullptr;
  return pkBuilder != nullptr ? pkBuilder->CopyCount() : 0;
}

bool SortedCraftingEntries(int32_t iGatherType, JobSkillEntryList& kOut) {
  JobSkillEntries kCollected;
  if (!CollectSaveIdxByGatherType(iGatherType, kCollected)) return false;
  for (const auto& kEntry : kCollected) {
    const tagTblDefTable188* pkSkill = JobSkillRowOf(kEntry.second.pkRow->need[0].jobSkillNo);
    if (pkSkill != nullptr && pkSkill->kind == kCraftingKind) kOut.push_back(kEntry);
  }
  // Checked before the learn filter, so false here means that no crafting entry of this type
  // exists; a list emptied by the filter returns true and is turned away by the page count.
  if (kOut.empty()) return false;
  // Sorted by first skill, then expertness, then save index. As DoableFirst puts the doable
  // entries back into save-index order, this order shows in the others.
  std::stable_sort(kOut.begin(), kOut.end(), [](const auto& kLeft, const auto& kRight) {
    const JobSkillNeed kL = kLeft.second.pkRow->need[0];
    const JobSkillNeed kR = kRight.second.pkRow->need[0];
    return std::make_tuple(kL.jobSkillNo, kL.expertness, kLeft.first) <
           std::make_tuple(kR.jobSkillNo, kR.expertness, kRight.first);
  });
  if (g_bJS3OnlyLearn) {
    kOut.erase(std::remove_if(kOut.begin(), kOut.end(), [](const auto& kEntry) { return !kEntry.second.bDoable; }),
               kOut.end());
  }
  return true;
}

}  // namespace

bool ShowJobSkillItemPage(int32_t iPage, int32_t iGatherType, bool bOnlyDoable) {
  JobSkillEntries kAll;
  if (!CollectSaveIdxByGatherType(iGatherType, kAll)) return false;
  if (bOnlyDoable) {
    // erase returns the next iterator, which keeps the loop valid after a removal.
    for (auto it = kAll.begin(); it != kAll.end();) it = it->second.bDoable ? std::next(it) : kAll.erase(it);
  }
  const int32_t iPages = PageCount(kAll.size(), kGatherSlotsPerPage);
  // Done before the window is called up, so a request with no entries or a page below 1 leaves the
  // screen as it was.
  if (iPage < 1 || iPages == 0) return false;
  iPage = std::min(iPage, iPages);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_JOB_SKILL_ITEM", false, L"");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_ITEM_SHADOW") : nullptr;
  if (pkShadow == nullptr) return false;
  ResetJobSkillSlots(L"SFRM_JOB_SKILL_ITEM", kGatherSlotsPerPage);
  SetJobSkillPageLabel(pkWindow, iPage, iPages);
  if (!FillJobSkillPage(pkShadow, DoableFirst(JobSkillEntryList(kAll.begin(), kAll.end())), iPage,
                        kGatherSlotsPerPage, false)) {
    return false;
  }
  g_iJobSkillPage = iPage;
  return true;
}

bool ShowJobSkill3SelectPage(int32_t iPage, int32_t iGatherType) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_JL3_ITEM_SELECT", false, L"");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_ITEM_SHADOW") : nullptr;
  if (pkShadow == nullptr) return false;
  ResetJobSkill3SelectSlots();
  JobSkillEntryList kEntries;
  // The slots are already reset here, so a type without entries doesn't leave the previous list on
  // show.
  if (!SortedCraftingEntries(iGatherType, kEntries)) return false;
  const int32_t iPerPage = CraftingSlotsPerPage();
  if (iPerPage == 0) return false;
  const int32_t iPages = PageCount(kEntries.size(), iPerPage);
  if (iPage < 1 || iPages == 0) return false;
  iPage = std::min(iPage, iPages);
  SetJobSkillPageLabel(pkWindow, iPage, iPages);
  if (!FillJobSkillPage(pkShadow, DoableFirst(kEntries), iPage, iPerPage, true)) return false;
  g_iJobSkillPage = iPage;
  return true;
}

void ResetJobSkillItemSlots() { ResetJobSkillSlots(L"SFRM_JOB_SKILL_ITEM", kGatherSlotsPerPage); }

void ResetJobSkill3SelectSlots() { ResetJobSkillSlots(L"SFRM_JL3_ITEM_SELECT", CraftingSlotsPerPage()); }

bool JobSkillItemOnlyLearnChecked() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JOB_SKILL_ITEM");
  // A closed window or a missing button counts as unchecked.
  auto* pkCheck =
      pkWindow != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(L"CBTN_FILTER_ONLY_LEARN")) : nullptr;
  return pkCheck != nullptr && pkCheck->GetCheckState();
}

bool IsJobSkill3Learn() {
  const CUnit* pkUnit = JobSkillPlayerUnit();
  const auto& kSkills = JobSkillTables().Table<188>();
  if (pkUnit == nullptr || kSkills.empty()) return false;
  for (const auto& [kKey, kRow] : kSkills) {
    if (kRow.kind == kCraftingKind && JobSkill_CanUse(pkUnit, kKey.key)) return true;
  }
  return false;
}
