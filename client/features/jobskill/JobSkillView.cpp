/*
 * Draws the player's job skills into the view window and decides whether the cover for a player
 * without them is shown. RefreshJobSkillView runs the fill and turns its result into the cover's
 * visibility. The fill works through the major icon, the eight frames and the gauge in that order
 * and stops at the first icon or text that fails. Sub-tool images and the gauge do not affect the
 * result. The number stored in a sub-tool image is what ShowSubToolToolTip later reads back.
 */
#include "client/features/jobskill/JobSkillView.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/script/InterfaceText.h"
#include "client/script/lwPoint2.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr int32_t kMajorJobSkill = 85092201;
// The position is the frame number: entry n is drawn in "FRM_VIEW_" + n, so reordering the list
// moves the skills on screen.
constexpr int32_t kViewJobSkills[8] = {85000100, 85091601, 85000300, 85091701, 85000500, 85091901, 85000700, 85092001};

XUI::CXUI_Wnd* ActiveJobSkillView() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JOB_SKILL_VIEW"); }

const CSkillDef* JobSkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

bool HasAnyJobSkill(const CUnit& kPlayer) {
  const IJobSkillRecord* pkRecord = kPlayer.GetJobSkillRecord();
  if (pkRecord == nullptr) return false;
  // The skill numbers to ask about come from the keys of table 188, so a skill missing from that
  // table does not count here.
  for (const auto& [kKey, kRow] : Kt::TSingleton<CTableDataManager>::Instance().Table<188>()) {
    if (pkRecord->HasSkill(kKey.key)) return true;
  }
  return false;
}

}  // namespace

// The fill must run first, as it calls up the window in which the cover is then looked for.
void RefreshJobSkillView() { SetNotHaveSkillVisible(!FillJobSkillView()); }

bool IsJobSkillViewOpen() {
  // Needed only as the output argument of IsActivate; the window found is not used.
  XUI::CXUI_Wnd* pkWindow = nullptr;
  return XUI::CXUI_Manager::Instance().IsActivate(L"SFRM_JOB_SKILL_VIEW", pkWindow);
}

void SetNotHaveSkillVisible(bool bVisible) {
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillView();
  XUI::CXUI_Wnd* pkCover = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_NOT_HAVE_SKILL") : nullptr;
  if (pkCover != nullptr) pkCover->VVisible(bVisible);
}

bool FillJobSkillView() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_JOB_SKILL_VIEW", false, L"");
  XUI::CXUI_Wnd* pkShadow = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_VIEW_SHADOW") : nullptr;
  const CUnit* pkPlayer = JobSkillPlayerUnit();
  // Tested after the window has been called up, so the window can be open even though the fill
  // fails; the cover then hides the unfilled frames.
  if (pkShadow == nullptr || pkPlayer == nullptr || !HasAnyJobSkill(*pkPlayer)) return false;
  // Only the icon is set for the major skill; whether the player has it is not asked.
  if (!SetJobSkillViewIcon(kMajorJobSkill, pkShadow->GetControl(L"FRM_MAJORSKILL_ICON"))) return false;
  for (int32_t n = 0; n < 8; ++n) {
    XUI::CXUI_Wnd* pkFrame = pkShadow->GetControl(L"FRM_VIEW_" + std::to_wstring(n));
    // The text step fails for a skill the player lacks, so a single missing one among the eight
    // ends the fill. If the player lacks the skill of frame 3, frames 4 to 7 and the gauge are not
    // reached.
    if (!SetJobSkillViewIcon(kViewJobSkills[n], pkFrame) || !SetJobSkillViewText(kViewJobSkills[n], pkFrame)) return false;
    SetJobSkillSubToolImage(kViewJobSkills[n], pkFrame);
  }
  SetJobSkillTiredGauge(*pkPlayer);
  return true;
}

bool SetJobSkillViewIcon(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame) {
  XUI::CXUI_Wnd* pkIconFrame = pkFrame != nullptr ? pkFrame->GetControl(L"SFRM_ICON") : nullptr;
  auto* pkIcon = pkIconFrame != nullptr ? dynamic_cast<XUI::CXUI_Icon*>(pkIconFrame->GetControl(L"JS_Icon")) : nullptr;
  const CSkillDef* pkDef = JobSkillDef(iSkillNo);
  if (pkIcon == nullptr || pkDef == nullptr) return false;
  // Starting from the icon's present record keeps the fields that are not set here.
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = static_cast<uint32_t>(iSkillNo);
  kRecord.icon = pkDef->GetResNo();
  pkIcon->SetIconInfo(kRecord);
  return true;
}

bool SetJobSkillViewText(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame) {
  XUI::CXUI_Wnd* pkText = pkFrame != nullptr ? pkFrame->GetControl(L"SFRM_TEXT") : nullptr;
  XUI::CXUI_Wnd* pkTitle = pkText != nullptr ? pkText->GetControl(L"FRM_TEXT_TITLE") : nullptr;
  XUI::CXUI_Wnd* pkInfo = pkText != nullptr ? pkText->GetControl(L"FRM_TEXT_INFO") : nullptr;
  const CSkillDef* pkDef = JobSkillDef(iSkillNo);
  const CUnit* pkPlayer = JobSkillPlayerUnit();
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  std::wstring kName;
  if (pkTitle == nullptr || pkInfo == nullptr || pkDef == nullptr || pkPlayer == nullptr ||
      kTables.Table<188>().empty() || !kTables.GetDefString(pkDef->GetNameNo(), kName)) {
    return false;
  }
  pkTitle->VSetText(kName);
  const IJobSkillRecord* pkRecord = pkPlayer->GetJobSkillRecord();
  // The title is already written at this point, so a skill the player lacks still shows its name,
  // while the expertness line keeps its former text.
  if (pkRecord == nullptr || !pkRecord->HasSkill(iSkillNo)) return false;
  // Stored expertness is divided down to the unit shown to the player, with the remainder dropped.
  pkInfo->VSetText(TTW(799532) + std::to_wstring(pkRecord->GetExpertness(iSkillNo) / kJobSkillExpertnessUnit));
  return true;
}

void SetJobSkillSubToolImage(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame) {
  auto* pkImage = pkFrame != nullptr ? dynamic_cast<XUI::CXUI_Image*>(pkFrame->GetControl(L"IMG_ENALBE_SUBTOOL")) : nullptr;
  if (pkImage == nullptr) return;
  const int32_t iSubTool = JobSkill_FindLinked(iSkillNo);
  // A linked number of 0 means that the skill has no sub-tool, so the image is hidden, not greyed.
  if (iSubTool == 0) {
    pkImage->VVisible(false);
    return;
  }
  const CUnit* pkPlayer = JobSkillPlayerUnit();
  if (pkPlayer == nullptr) return;
  pkImage->VVisible(true);
  // Image part 1 is for a sub-tool the player can use, part 2 for one that is not usable yet.
  pkImage->SetUVIndex(JobSkill_CanUse(pkPlayer, iSubTool) ? 1 : 2);
  // Stored as a plain 32-bit integer because the tooltip function reads the data back as an int.
  pkImage->SetCustomData(&iSubTool, sizeof iSubTool);
}

void SetJobSkillTiredGauge(const CUnit& kPlayer) {
  XUI::CXUI_Wnd* pkWindow = ActiveJobSkillView();
  XUI::CXUI_Wnd* pkTired = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_TIRED") : nullptr;
  auto* pkBar = pkTired != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(pkTired->GetControl(L"FRM_GAUGE")) : nullptr;
  const IJobSkillRecord* pkRecord = kPlayer.GetJobSkillRecord();
  // Without a skill record the gauge keeps its former state and is not set to zero.
  if (pkBar == nullptr || pkRecord == nullptr) return;
  const int32_t iAllowance = pkRecord->GetFatigueCapacity();
  // More used than allowed leaves nothing, not a negative gauge.
  const int32_t iLeft =
      static_cast<int32_t>(std::max<int64_t>(int64_t{iAllowance} - pkRecord->GetFatigueUsed(), 0));
  pkBar->SetMax(iAllowance);
  pkBar->SetNow(iLeft);
  std::wstring kText;
  // The text shows what is left, not what is used: 30 used of 100 reads "70 / 100", and 130 used
  // reads "0 / 100".
  crt::TryFormat(kText, L"%d / %d", iLeft, iAllowance);
  pkBar->VSetText(kText);
}

void ShowSubToolToolTip(const lwUIWnd& kWnd, const lwPoint2& kPoint) {
  if (kWnd.IsNil()) return;
  // A number of 0 is taken as no sub-tool, and no tooltip is shown.
  const int32_t iSkillNo = kWnd.GetCustomDataAsInt();
  // The skill tooltip of the number: the player's node when the tree has
  // one, else the definition alone, as a sub-tool may lie outside the tree.
  if (iSkillNo != 0) UIScriptServices().ShowEffectSkillToolTip(iSkillNo, kPoint());
}
