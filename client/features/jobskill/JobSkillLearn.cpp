/*
 * Fills the learn window, shows the answer to a learn request and announces unlocked entries one
 * at a time. A learn answer shows its text and redraws the window. Reached unlocks replace the
 * contents of the shared queue, and ShowNextNotifySaveIdx takes one from the front per call and
 * puts its book's icon and name into the notice window.
 */
#include "client/features/jobskill/JobSkillLearn.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdJobSkillSaveIdxQueue.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// The position is the icon number: entry 0 goes to SFRM_ICON0, entry 7 to SFRM_ICON7.
// FillJobSkillLearnWindow loops over exactly 8, so both must change together.
constexpr int32_t kLearnableJobSkills[8] = {85000100, 85000300, 85000500, 85000700,
                                            85091601, 85091701, 85091901, 85092001};

QdJobSkillSaveIdxQueue& NotifyQueue() { return Kt::TSingleton<QdJobSkillSaveIdxQueue>::Instance(); }

// The text of a learn answer; 0 for none.
int32_t LearnResultText(uint32_t uiCode) {
  // Codes without a case, 4 among them, give 0, which shows no message.
  switch (uiCode) {
    case 0:
      return 799518;
    case 1:
      return 799519;
    case 2:
      return 799520;
    case 3:
      return 799521;
    case 5:
      return 799525;
    case 6:
      return 968;
    case 7:
      return 799523;
    default:
      return 0;
  }
}

XUI::CXUI_Icon* FrameIcon(XUI::CXUI_Wnd* pkFrame) {
  return pkFrame != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(pkFrame->GetControl(L"JS_Icon")) : nullptr;
}

}  // namespace

int32_t FillJobSkillLearnWindow() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_JOB_SKILL_LEARN", false, L"");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_LEARN_SHADOW") : nullptr;
  if (pkShadow == nullptr) return 0;
  const CSkillDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  for (int32_t n = 0; n < 8; ++n) {
    XUI::CXUI_Icon* pkIcon = FrameIcon(pkShadow->GetControl(L"SFRM_ICON" + std::to_wstring(n)));
    const CSkillDef* pkDef = kDefs.GetDef(kLearnableJobSkills[n]);
    if (pkIcon == nullptr || pkDef == nullptr) continue;
    // Starts from the icon's present record so that only key and icon change.
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.key = static_cast<uint32_t>(kLearnableJobSkills[n]);
    kRecord.icon = pkDef->GetResNo();
    pkIcon->SetIconInfo(kRecord);
  }
  return 1;
}

int32_t OnRecvJobSkillLearnResult(uint32_t uiCode) {
  // A code without a text shows no message but still refreshes the window below. Code 0 adds a
  // warning line besides the message box.
  if (const int32_t iText = LearnResultText(uiCode)) {
    if (uiCode == 0) AddWarnData(TTW(iText), 0, false);
    CallScript("CommonMsgBoxByTextTable", iText, 1);
  }
  return FillJobSkillLearnWindow();
}

// True means the queue was empty and nothing is left to show; false comes back both after an entry
// was taken and when the window can't be opened.
bool ShowNextNotifySaveIdx() {
  if (NotifyQueue().IsEmpty()) return true;
  // Opened before PopFront, so a window that can't open leaves the entry in the queue.
  if (XUI::CXUI_Manager::Instance().Call(L"FRM_NFY_SAVEIDX", false, L"") == nullptr) return false;
  ShowSaveIdxNotify(NotifyQueue().PopFront());
  return false;
}

// The result is 0 on every path, so it says nothing of success. An index of 0, an unknown entry or
// a book without an item definition returns before the window is called up.
int32_t ShowSaveIdxNotify(int32_t iSaveIdx) {
  const tagTblDefJobSkillSaveIdx* pkEntry = iSaveIdx != 0 ? JobSkill_FindSaveIdx(iSaveIdx) : nullptr;
  const CItemDef* pkBook =
      pkEntry != nullptr ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(pkEntry->bookItemNo) : nullptr;
  if (pkBook == nullptr) return 0;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_NFY_SAVEIDX", false, L"");
  XUI::CXUI_Icon* pkIcon = FrameIcon(pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_ICON") : nullptr);
  if (pkIcon == nullptr) return 0;
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = static_cast<uint32_t>(pkBook->GetItemNo());
  kRecord.icon = pkBook->GetResNo();
  pkIcon->SetIconInfo(kRecord);
  const int32_t iResNo = pkBook->GetResNo();
  pkIcon->SetCustomData(&iResNo, sizeof iResNo);
  XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"FRM_TEXT");
  std::wstring kName;
  if (pkText == nullptr || !Kt::TSingleton<CTableDataManager>::Instance().GetDefString(pkBook->GetItemNo(), kName)) return 0;
  pkText->VSetText(Kt::vstring(TTW(799701)).Replace(L"#ITEM_NAME#", kName).str());
  return 0;
}

std::vector<UIJobSkillUnlock> JobSkillUnlocks(int32_t iSkillNo) {
  std::vector<UIJobSkillUnlock> kUnlocks;
  if (JobSkillPlayerUnit() == nullptr) return kUnlocks;
  for (const auto& [iSaveIdx, kEntry] : Kt::TSingleton<CTableDataManager>::Instance().Table<186>()) {
    const JobSkillNeed& kFirst = kEntry.need[0];
    // Only the first need decides: an entry that lists the skill as a further need, or asks for no
    // expertness, isn't an unlock. Entries that aren't usable are kept and marked.
    if (kFirst.jobSkillNo != iSkillNo || kFirst.expertness <= 0) continue;
    kUnlocks.push_back({kFirst.expertness, kEntry.usable != 0, iSaveIdx});
  }
  return kUnlocks;
}

void ClearNotifySaveIdx() { NotifyQueue().Clear(); }

bool ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& kReached) {
  // Drops what an earlier notice left unshown, even when kReached is empty.
  ClearNotifySaveIdx();
  if (kReached.empty()) return false;
  for (const UIJobSkillUnlock& kUnlock : kReached) NotifyQueue().Push(kUnlock.saveIndex);
  return ShowNextNotifySaveIdx();
}
