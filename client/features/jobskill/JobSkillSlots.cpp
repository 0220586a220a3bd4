/*
 * Fills and empties the entry slots shared by the job-skill lists. ResetJobSkillSlots brings up
 * the window, blanks its slots and sets the shared page number back to 1; FillJobSkillSlot then
 * writes single entries into them. The order matters, because filling skips parts it has no value
 * for and relies on the slot being blank. Controls that a window lacks are passed over.
 */
#include "client/features/jobskill/JobSkillSlots.h"

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {


std::wstring JobSkillDefString(int32_t iNumber) {
  std::wstring kText;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iNumber, kText);
  return kText;
}

XUI::CXUI_Icon* SlotIcon(XUI::CXUI_Wnd* pkSlot) {
  XUI::CXUI_Wnd* pkFrame = pkSlot->GetControl(L"SFRM_ICON");
  return pkFrame != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(pkFrame->GetControl(L"JS_Icon")) : nullptr;
}

XUI::CXUI_Wnd* SlotText(XUI::CXUI_Wnd* pkSlot, const wchar_t* pwcID) {
  XUI::CXUI_Wnd* pkText = pkSlot->GetControl(L"SFRM_TEXT");
  return pkText != nullptr ? pkText->GetControl(pwcID) : nullptr;
}

// What the player lacks: skill 1's name and the expertness it asks.
void FillMissingExpertness(XUI::CXUI_Wnd* pkInfo, const tagTblDefJobSkillSaveIdx& kEntry) {
  // Only the first need of the entry is reported, even if the entry has others.
  const JobSkillNeed kNeed = kEntry.need[0];
  const CSkillDef* pkSkill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(kNeed.jobSkillNo);
  if (pkSkill == nullptr) return;
  // Expertness is stored in finer steps than it is shown; the integer division drops the
  // remainder.
  const std::wstring kText =
      JobSkillDefString(pkSkill->GetNameNo()) + FormatTTWOrEmpty(799509, 0, kNeed.expertness / kJobSkillExpertnessUnit);
  SetFitTextToWnd(pkInfo, kText, L"...", 0);
}

void EmptyJobSkillSlot(XUI::CXUI_Wnd* pkSlot) {
  if (XUI::CXUI_Icon* pkIcon = SlotIcon(pkSlot)) {
    pkIcon->ClearCustomData();
    // The record is read, changed and set back, so its other fields keep their values.
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.key = 0;
    kRecord.icon = 0;
    pkIcon->SetIconInfo(kRecord);
  }
  if (XUI::CXUI_Wnd* pkTitle = SlotText(pkSlot, L"FRM_TEXT_TITLE")) pkTitle->VSetText(std::wstring());
  if (XUI::CXUI_Wnd* pkInfo = SlotText(pkSlot, L"FRM_TEXT_INFO")) pkInfo->VSetText(std::wstring());
}

}  // namespace

CUnit* JobSkillPlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}

XUI::CXUI_Wnd* JobSkillSlot(XUI::CXUI_Wnd* pkShadow, int32_t n) {
  return pkShadow->GetControl(L"FRM_ITEM" + std::to_wstring(n));
}

void FillJobSkillSlot(XUI::CXUI_Wnd* pkSlot, int32_t iSaveIdx, const tagTblDefJobSkillSaveIdx& kEntry, bool bDoable,
                      bool bCrafting) {
  const CItemDef* pkBook = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kEntry.bookItemNo);
  // An entry whose book item has no definition leaves the slot untouched, so an emptied slot stays
  // empty.
  if (pkBook == nullptr) return;
  XUI::CXUI_Icon* pkIcon = SlotIcon(pkSlot);
  if (pkIcon != nullptr && JobSkillPlayerUnit() != nullptr) {
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.key = static_cast<uint32_t>(pkBook->GetItemNo());
    kRecord.icon = pkBook->GetResNo();
    pkIcon->SetIconInfo(kRecord);
    pkIcon->SetGrayScale(!bDoable);
    // The icon's data means different things in the two lists, so code that reads it must know
    // which list the icon belongs to.
    const int32_t iData = bCrafting ? iSaveIdx : pkBook->GetResNo();
    pkIcon->SetCustomData(&iData, sizeof iData);
  }
  if (XUI::CXUI_Wnd* pkTitle = SlotText(pkSlot, L"FRM_TEXT_TITLE")) {
    std::wstring kTitle;
    if (Kt::TSingleton<CTableDataManager>::Instance().GetDefString(kEntry.bookItemNo, kTitle)) {
      SetFitTextToWnd(pkTitle, kTitle, L"...", 0);
    }
  }
  XUI::CXUI_Wnd* pkInfo = SlotText(pkSlot, L"FRM_TEXT_INFO");
  // For an entry the player can do, the info line is not written at all; a text left from an
  // earlier entry would stay unless the slot was emptied first.
  if (pkInfo != nullptr && !bDoable) FillMissingExpertness(pkInfo, kEntry);
}

void ResetJobSkillSlots(const std::wstring& kWindowId, int32_t iSlots) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kWindowId, false, L"");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_ITEM_SHADOW") : nullptr;
  // The window has already been called up at this point, so it can be open with its old contents
  // when the player's unit or the shadow frame is missing.
  if (pkShadow == nullptr || JobSkillPlayerUnit() == nullptr) return;
  if (XUI::CXUI_Wnd* pkLabel = pkWindow->GetControl(L"FRM_PAGE_BG")) pkLabel->VSetText(L"0/0");
  // The page number is a global shared by the lists, so resetting one window also resets the page
  // that the other would read.
  g_iJobSkillPage = 1;
  for (int32_t n = 0; n < iSlots; ++n) {
    XUI::CXUI_Wnd* pkSlot = JobSkillSlot(pkShadow, n);
    // Slots are numbered without gaps, so the first missing one ends the window's set; iSlots is
    // merely an upper limit.
    if (pkSlot == nullptr) break;
    EmptyJobSkillSlot(pkSlot);
  }
}

void SetJobSkillPageLabel(XUI::CXUI_Wnd* pkWindow, int32_t iPage, int32_t iPages) {
  if (XUI::CXUI_Wnd* pkLabel = pkWindow->GetControl(L"FRM_PAGE_BG")) {
    pkLabel->VSetText(FormatTTWOrEmpty(799506, 200, iPage, iPages));
  }
}
