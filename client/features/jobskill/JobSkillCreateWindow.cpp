/*
 * Fills the crafting window for one selected save index and keeps its need lines, source slots,
 * arrows and OK button in step with what the player has registered. A selection is checked and
 * stored on the window, then its recipe goes compacted into g_kJS3Recipe, which the later steps
 * read. Registered materials are held as custom data on the source icons, so each check gathers
 * them from there anew. Reset, need update and arrow update run in that order, since each works on
 * what the one before left.
 */
#include "client/features/jobskill/JobSkillCreateWindow.h"

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/features/jobskill/JobSkillCreateCycle.h"
#include "client/features/jobskill/JobSkillNeedSlots.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"

tagTblDefTable193 g_kJS3Recipe;
bool g_bJS3Busy = false;

namespace {

XUI::CXUI_Wnd* NeedFrame(XUI::CXUI_Wnd* pkWindow, int32_t i) {
  return pkWindow->GetControl(L"FRM_NEED_SLOT" + std::to_wstring(i));
}

}  // namespace

int32_t JS3RecipeNo() { return g_kJS3Recipe.m0[0]; }

// Reads from kRow and writes to a copy, so moving a need forward can't overwrite one not yet read.
// Needs (A, 2), (0, 0), (B, 0), (C, 1) become (A, 2), (C, 1) and two empty ones. A row numbered 0
// gives an empty recipe.
tagTblDefTable193 CompactRecipe(const tagTblDefTable193& kRow) {
  if (kRow.m0[0] == 0) return tagTblDefTable193();
  tagTblDefTable193 kCompact = kRow;
  int32_t iKept = 0;
  for (const RecipeMaterial& kNeed : kRow.material) {
    if (kNeed.valueA != 0 && kNeed.count != 0) kCompact.material[iKept++] = kNeed;
  }
  for (; iKept < kJobSkillNeeds; ++iKept) kCompact.material[iKept] = RecipeMaterial();
  return kCompact;
}

// The checks stop at the first failure, so at most one warning appears, and the entry must be
// found before its recipeNo can go into the fatigue check. Without a player unit nothing is
// checked or shown.
void JobSkillItem3SelectMakeItem(int32_t iSaveIdx) {
  const CUnit* pkUnit = JobSkillPlayerUnit();
  if (pkUnit == nullptr) return;
  const tagTblDefJobSkillSaveIdx* pkEntry = JobSkill_FindSaveIdx(iSaveIdx);
  if (pkEntry == nullptr) {
    AddWarnDataByTextNo(799811, 1, false);
  } else if (JobSkill_CheckSaveIdx(pkUnit, iSaveIdx) != Kt::S_OK) {
    AddWarnDataByTextNo(799812, 1, false);
  } else if (JobSkill_CheckFatigue(pkUnit, pkEntry->recipeNo) != Kt::S_OK) {
    AddWarnDataByTextNo(799810, 1, false);
  } else if (XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow()) {
    SetJobSkill3CreateItem(pkWindow, iSaveIdx);
  }
}

void SetJobSkill3CreateItem(XUI::CXUI_Wnd* pkWindow, int32_t iSaveIdx) {
  if (pkWindow == nullptr || JobSkillPlayerUnit() == nullptr) return;
  lwUIWnd(pkWindow).SetCustomDataAsInt(iSaveIdx);
  const tagTblDefJobSkillSaveIdx* pkEntry = JobSkill_FindSaveIdx(iSaveIdx);
  lwUIWnd(pkWindow->GetControl(L"ICN_SELECT")).SetCustomDataAsInt(pkEntry != nullptr ? pkEntry->bookItemNo : 0);
  // Old registrations have to go before the arrows are updated, or materials left from the
  // previous entry would count towards the new recipe.
  ResetNeedSlots(pkWindow);
  UpdateJobSkill3NeedUI(pkWindow, pkEntry != nullptr ? pkEntry->recipeNo : 0);
  UpdateCreateArrows(pkWindow);
  if (JS3RecipeNo() != 0) {
    SetPendingPreview(JS3RecipeNo());
  } else {
    BuildResultSlots(pkWindow, 0);
  }
  if (XUI::CXUI_Wnd* pkBottom = pkWindow->GetControl(L"IMG_BOTTOM_BG")) pkBottom->VSetText(TTW(799550));
  if (XUI::CXUI_Wnd* pkOk = pkWindow->GetControl(L"BTN_OK")) pkOk->VSetText(TTW(799551) + TTW(2200));
  g_bJS3Busy = false;
}

void UpdateJobSkill3NeedUI(XUI::CXUI_Wnd* pkWindow, int32_t iRecipeNo) {
  if (pkWindow == nullptr) return;
  tagTblDefTable193 kRow;
  // An unknown recipe still runs the loop, with empty needs, so that the frames don't keep the
  // previous recipe's items.
  g_kJS3Recipe = JobSkill_GetRecipe(iRecipeNo, kRow) ? CompactRecipe(kRow) : tagTblDefTable193();
  for (int32_t i = 0; i < kJobSkillNeeds; ++i) {
    XUI::CXUI_Wnd* pkFrame = NeedFrame(pkWindow, i);
    XUI::CXUI_Wnd* pkNeedIcon = pkFrame != nullptr ? pkFrame->GetControl(L"ICN_NEED") : nullptr;
    if (pkNeedIcon == nullptr) continue;
    const RecipeMaterial kNeed = g_kJS3Recipe.material[i];
    lwUIWnd(pkNeedIcon).SetCustomDataAsInt(kNeed.valueA);
    FillNeedSlot(pkFrame, kNeed);
    SetNeedSlotText(pkFrame, kNeed);
    UpdateSourceButtons(pkFrame, kNeed);
  }
}

// Appends to kOut without clearing it, so the result tells of items found here only if the caller
// passes an empty container. Frames whose need item is 0 are skipped.
bool CollectSourceItems(XUI::CXUI_Wnd* pkWindow, CONT_JS_SOURCE_ITEM& kOut) {
  for (int32_t i = 0; pkWindow != nullptr && i < kJobSkillNeeds; ++i) {
    XUI::CXUI_Wnd* pkFrame = NeedFrame(pkWindow, i);
    if (pkFrame == nullptr || lwUIWnd(pkFrame->GetControl(L"ICN_NEED")).GetCustomDataAsInt() == 0) continue;
    for (int32_t j = 0; j < SourceSlotCount(pkFrame); ++j) {
      const XUI::CXUI_Wnd* pkIcon = SourceIcon(SourceSlot(pkFrame, j));
      SJobSkillSourceItem kSource;
      // The stored size has to equal the struct's before the bytes are copied; an icon with
      // cleared data or item 0 counts as an empty slot.
      if (pkIcon == nullptr || pkIcon->GetCustomDataSize() != sizeof kSource ||
          !pkIcon->CopyCustomDataTo(&kSource, sizeof kSource) || kSource.iItemNo == 0) {
        continue;
      }
      kOut.push_back(kSource);
    }
  }
  return !kOut.empty();
}

CONT_JS_MATERIAL RegisteredMaterials(XUI::CXUI_Wnd* pkWindow) {
  CONT_JS_SOURCE_ITEM kSources;
  CollectSourceItems(pkWindow, kSources);
  CONT_JS_MATERIAL kMaterials;
  // Slots holding 3 and 2 of the same item give one entry of 5.
  for (const SJobSkillSourceItem& kSource : kSources) kMaterials[kSource.iItemNo] += kSource.iCount;
  return kMaterials;
}

void ResetNeedSlots(XUI::CXUI_Wnd* pkWindow) {
  for (int32_t i = 0; i < kJobSkillNeeds; ++i) {
    XUI::CXUI_Wnd* pkFrame = NeedFrame(pkWindow, i);
    if (pkFrame == nullptr) continue;
    for (int32_t j = 0; j < SourceSlotCount(pkFrame); ++j) {
      XUI::CXUI_Wnd* pkSlot = SourceSlot(pkFrame, j);
      if (pkSlot == nullptr) continue;
      if (XUI::CXUI_Wnd* pkIcon = SourceIcon(pkSlot)) pkIcon->ClearCustomData();
      ShowJobSkillControl(pkSlot, L"BTN_REG", false);
      ShowJobSkillControl(pkSlot, L"BTN_DEREG", false);
    }
  }
}

void RefreshNeedSlots() {
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow();
  // While a result is shown the window is left as it is; SetJobSkill3CreateItem clears the flag.
  if (pkWindow == nullptr || JS3RecipeNo() == 0 || g_bJS3Busy) return;
  for (int32_t i = 0; i < kJobSkillNeeds; ++i) {
    if (XUI::CXUI_Wnd* pkFrame = NeedFrame(pkWindow, i)) SetNeedSlotText(pkFrame, g_kJS3Recipe.material[i]);
  }
  UpdateCreateArrows(pkWindow);
  SetPendingPreview(JS3RecipeNo());
}

bool IsCreateAnimationPlaying() {
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow();
  XUI::CXUI_Wnd* pkPlay = pkWindow != nullptr ? pkWindow->GetControl(L"IMG_ARROW_PLAY") : nullptr;
  return pkPlay != nullptr && pkPlay->VIsVisible();
}

// One check decides everything: either the INIT or the USE arrow is shown, and OK is enabled
// together with USE. Hiding the PLAY arrow also makes IsCreateAnimationPlaying return false.
void UpdateCreateArrows(XUI::CXUI_Wnd* pkWindow) {
  CUnit* pkUnit = JobSkillPlayerUnit();
  if (pkUnit == nullptr || pkWindow == nullptr) return;
  const bool bCan = JobSkill_CheckMaterials(pkUnit->GetInven(), JS3RecipeNo(), RegisteredMaterials(pkWindow)) == Kt::S_OK;
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_INIT", !bCan);
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_USE", bCan);
  ShowJobSkillControl(pkWindow, L"IMG_ARROW_PLAY", false);
  if (XUI::CXUI_Wnd* pkOk = pkWindow->GetControl(L"BTN_OK")) pkOk->SetEnable(bCan);
}
