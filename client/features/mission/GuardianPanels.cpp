/*
 * Fills the defence windows from the guardian rows, the mission's mode record, the learned skills
 * and the team's current points. The refresh functions work out key, cost and graying for each
 * slot and pass most of the drawing to FillGuardianSlot and FillGuardianSkillSlot, which also
 * store the keys on the icons as custom data. The upgrade window carries its own guardian key the
 * same way, so RefreshOpenUpgradePanel can rebuild it without being told which guardian it shows.
 * Controls are looked up by name through null-tolerant helpers, so a layout lacking one loses only
 * what depends on it.
 */
#include "client/features/mission/GuardianPanels.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/MissionTables.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace GuardianPanels {

namespace {

constexpr int32_t kNextKeys = 2;
constexpr int32_t kSkillLevelText = 224;
constexpr int32_t kUpgradeText = 401159;
constexpr int32_t kGrayArrowCell = 2;
constexpr int32_t kLearnedText = 400176;
constexpr int32_t kSkillLines = 8;
constexpr int32_t kFirstSkillLine = 10;
constexpr int32_t kModeGuardians = 16;
constexpr int32_t kFirstModeGuardian = 2;
constexpr uint16_t kSkillLevel = 1;
constexpr uint16_t kSkillDescription = 5001;

// Passes null through, so lookups can be nested and the result handed to SetText or Show without a
// check at each step.
XUI::CXUI_Wnd* Control(XUI::CXUI_Wnd* pkWindow, const std::wstring& kId) {
  return pkWindow != nullptr ? pkWindow->GetControl(kId) : nullptr;
}

void SetText(XUI::CXUI_Wnd* pkWindow, const std::wstring& kText) {
  if (pkWindow != nullptr) pkWindow->VSetText(kText);
}

void Show(XUI::CXUI_Wnd* pkWindow, bool bShow) {
  if (pkWindow != nullptr) pkWindow->VVisible(bShow);
}

std::wstring DefString(int32_t iNo) {
  std::wstring kText;
  // Number 0 means no text and is not looked up. A failed lookup also ends in an empty string.
  if (iNo == 0 || !Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iNo, kText)) kText.clear();
  return kText;
}

// The skill's name, with its level when it has one; empty without a name.
std::wstring SkillName(const CSkillDef& kSkill) {
  std::wstring kName = DefString(kSkill.GetNameNo());
  if (kName.empty()) return kName;
  // Level 0 counts as having no level, so the name then stays without a suffix.
  if (const int32_t iLevel = kSkill.GetAbil(kSkillLevel)) kName += L" " + TTW(kSkillLevelText) + std::to_wstring(iLevel);
  return kName;
}

}  // namespace

void RefreshPointText(XUI::CXUI_Wnd* pkWindow) { SetText(Control(pkWindow, L"FRM_POINT"), std::to_wstring(GetDefencePoint())); }

void RefreshOpenPointTexts() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (const wchar_t* pcId : {L"SFRM_DEFENCE_LEARNSKILL", L"SFRM_INSTALL_GUARDIAN", L"SFRM_UPGRADE_GUARDIAN"}) {
    RefreshPointText(pkManager->FindActive(pcId));
  }
}

// The text depends on the guardian key and the hotkey frame on the class number. With key 0 the
// cost is blanked, so an empty slot does not show "0", but the icon still receives its data and
// gray state.
void FillGuardianSlot(XUI::CXUI_Wnd* pkSlot, int32_t iGuardianKey, int32_t iClassNo, const std::wstring& kText,
                      bool bGray) {
  if (pkSlot == nullptr) return;
  SetText(Control(pkSlot, L"SFRM_TEXT"), iGuardianKey != 0 ? kText : std::wstring());
  if (XUI::CXUI_Wnd* pkIcon = Control(pkSlot, L"ICN_GUARDIAN")) {
    const SChoiceData kData{iGuardianKey, iClassNo};
    pkIcon->SetCustomData(&kData, sizeof(kData));
    pkIcon->SetGrayScale(bGray);
  }
  Show(Control(pkSlot, L"FRM_HOTKEY"), iClassNo != 0);
}

void FillGuardianChoices(XUI::CXUI_Wnd* pkWindow, const SGuardianDefRow& kRow) {
  // A null window needs no check of its own: Control returns null for it, and dynamic_cast of null
  // is null.
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(Control(pkWindow, L"BLD_GUARDIANS"));
  if (pkBuilder == nullptr) return;
  const int32_t iPoints = GetDefencePoint();
  for (int32_t i = 0; i < pkBuilder->CopyCount(); ++i) {
    // The builder may make more slots than a row has next guardians. Slots from index 2 on get key
    // 0, which blanks their cost text.
    const int32_t iKey = i < kNextKeys ? kRow.NextKey(i) : 0;
    const SGuardianDefRow kChoice = GetGuardianDef(iKey);
    FillGuardianSlot(Control(pkWindow, L"FRM_GUARDIAN" + std::to_wstring(i)), iKey, kChoice.ClassNo(),
                     std::to_wstring(kChoice.Cost()), iPoints < kChoice.Cost());
  }
}

void FillGuardianSkillSlot(XUI::CXUI_Wnd* pkFrame, int32_t iGuardianKey, int32_t iSkillNo, int32_t iCost) {
  XUI::CXUI_Wnd* pkIcon = Control(pkFrame, L"ICN_SKILL");
  if (pkIcon == nullptr) return;
  const CSkillDef* pkSkill =
      iSkillNo != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo) : nullptr;
  if (pkSkill != nullptr) {
    // The icon carries the current guardian's GUID as it is at this moment, so the panel has to be
    // filled again after another guardian becomes current.
    const SSkillData kData{iGuardianKey, iSkillNo, QdMissionMgr::Instance().GetCurGuardianGuid()};
    pkIcon->SetCustomData(&kData, sizeof(kData));
    pkIcon->SetGrayScale(GetDefencePoint() < iCost);
    const std::wstring kName = SkillName(*pkSkill);
    // A skill without a name or description string leaves the text already in the frame. Only the
    // branch without a skill definition blanks both.
    if (!kName.empty()) pkFrame->VSetText(kName);
    const std::wstring kDescription = DefString(pkSkill->GetAbil(kSkillDescription));
    if (!kDescription.empty()) SetText(Control(pkFrame, L"FRM_TEXT"), kDescription);
  } else {
    pkIcon->ClearCustomData();
    pkFrame->VSetText(std::wstring());
    SetText(Control(pkFrame, L"FRM_TEXT"), std::wstring());
  }
  SetText(Control(pkFrame, L"IMG_POINT"), std::to_wstring(iCost));
  // The hotkey follows the skill number, not the definition, so a number without a definition
  // still shows it beside an emptied icon.
  Show(Control(pkFrame, L"FRM_HOTKEY"), iSkillNo != 0);
}

// Both choices are grayed by what the first one costs.
void RefreshUpgradePanel(XUI::CXUI_Wnd* pkWindow, int32_t iGuardianKey, const SGuardianDefRow& kRow) {
  if (pkWindow == nullptr) return;
  // The key is stored on the window before anything is drawn, because RefreshOpenUpgradePanel
  // reads it back from there.
  pkWindow->SetCustomData(&iGuardianKey, sizeof(iGuardianKey));
  const int32_t iPoints = GetDefencePoint();
  if (XUI::CXUI_Wnd* pkSelf = Control(pkWindow, L"FRM_GUARDIAN0")) {
    SetText(Control(pkWindow, L"SFRM_GUARDIAN_NAME"), GetGuardianName(kRow.ClassNo()));
    // The installed guardian's own slot is never grayed, since it is not something to buy here.
    FillGuardianSlot(pkSelf, iGuardianKey, kRow.ClassNo(), std::to_wstring(kRow.Cost()), false);
    pkWindow->VSetText(Kt::vstring(TTW(kUpgradeText)).Replace(L"#POINT#", std::to_wstring(kRow.PointValue())).str());
  }
  const bool bGray = iPoints < GetGuardianDef(kRow.NextKey(0)).Cost();
  for (int32_t c = 0; c < kNextKeys; ++c) {
    // FRM_GUARDIAN0 is the installed guardian itself, so choice 0 goes to FRM_GUARDIAN1 and choice
    // 1 to FRM_GUARDIAN2.
    XUI::CXUI_Wnd* pkSlot = Control(pkWindow, L"FRM_GUARDIAN" + std::to_wstring(c + 1));
    if (pkSlot == nullptr) continue;
    const SGuardianDefRow kChoice = GetGuardianDef(kRow.NextKey(c));
    FillGuardianSlot(pkSlot, kRow.NextKey(c), kChoice.ClassNo(), std::to_wstring(kChoice.Cost()), bGray);
    XUI::CXUI_Wnd* pkArrow = Control(pkSlot, L"FRM_ARROW");
    if (pkArrow == nullptr) continue;
    pkArrow->VVisible(kChoice.ClassNo() != 0);
    // The second arrow is only shown or hidden. Graying applies to the first one alone.
    if (c != 0) continue;
    pkArrow->SetGrayScale(bGray);
    if (bGray) {
      pkArrow->SetUVIndex(kGrayArrowCell);
      pkArrow->SetInvalidate(true);
    }
  }
  for (int32_t i = 0; i < 2; ++i) {
    FillGuardianSkillSlot(Control(pkWindow, L"FRM_SKILL" + std::to_wstring(i)), iGuardianKey, kRow.SkillNo(i),
                          kRow.SkillCost(i));
  }
  RefreshPointText(pkWindow);
}

void RefreshOpenUpgradePanel() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(L"SFRM_UPGRADE_GUARDIAN") : nullptr;
  int32_t iGuardianKey = 0;
  // A window that holds no key yet is left as it is, because there is no guardian to look up.
  if (pkWindow == nullptr || !pkWindow->CopyCustomDataTo(&iGuardianKey, sizeof(iGuardianKey))) return;
  RefreshUpgradePanel(pkWindow, iGuardianKey, GetGuardianDef(iGuardianKey));
}

void UpdateDefenceMissionGuardian(XUI::CXUI_Wnd* pkWindow) {
  SDefenceModeRecord kRecord;
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(Control(pkWindow, L"BLD_MONS"));
  if (pkBuilder == nullptr || !GetDefenceModeRecord(kRecord)) return;
  const int32_t iPoints = GetDefencePoint();
  for (int32_t k = 0; k < pkBuilder->CopyCount(); ++k) {
    XUI::CXUI_Wnd* pkSlot = Control(pkWindow, L"FRM_MON" + std::to_wstring(k));
    if (pkSlot == nullptr) continue;
    // Guardian keys start at value 2 of the record: slot 0 reads aiValue[2] and slot 15 reads
    // aiValue[17]. Further slots are treated as empty, which keeps the index within the sixteen
    // keys.
    const int32_t iKey = k < kModeGuardians ? kRecord.aiValue[kFirstModeGuardian + k] : 0;
    const SGuardianDefRow kRow = iKey > 0 ? GetGuardianDef(iKey) : SGuardianDefRow();
    // Keys of 0 or below mean an empty slot, which is gray whatever the points. Otherwise a cost
    // equal to the points is still affordable: with 30 points, 30 stays in colour and 31 turns
    // gray.
    const bool bGray = iKey <= 0 || iPoints < kRow.Cost();
    if (XUI::CXUI_Wnd* pkIcon = Control(pkSlot, L"ICN_MON")) {
      if (iKey > 0) {
        const SChoiceData kData{iKey, kRow.ClassNo()};
        pkIcon->SetCustomData(&kData, sizeof(kData));
      } else {
        pkIcon->ClearCustomData();
      }
      pkIcon->SetGrayScale(bGray);
    }
    // Negative keys are passed on as 0, because FillGuardianSlot blanks the text only for exactly
    // 0.
    FillGuardianSlot(pkSlot, iKey > 0 ? iKey : 0, kRow.ClassNo(), std::to_wstring(kRow.Cost()), bGray);
  }
  RefreshPointText(pkWindow);
}

void UpdateDefenceMissionSkill(XUI::CXUI_Wnd* pkWindow) {
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(Control(pkWindow, L"BLD_SKILLS"));
  if (pkBuilder == nullptr) return;
  for (int32_t k = 0; k < pkBuilder->CopiesAcross(); ++k) {
    if (XUI::CXUI_Wnd* pkIcon = Control(Control(pkWindow, L"FRM_SKILL" + std::to_wstring(k)), L"ICN_SKILL")) {
      pkIcon->ClearCustomData();
    }
  }
}

void RefreshSkillPanel(XUI::CXUI_Wnd* pkWindow) {
  SDefenceModeRecord kRecord;
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(Control(pkWindow, L"BLD_SKILLS"));
  if (pkBuilder == nullptr || !GetDefenceModeRecord(kRecord)) return;
  const int32_t iTeam = GetDefenceTeam();
  const int32_t iPoints = GetDefencePoint();
  const QdDefenceSkillSet& kLearned = QdMissionMgr::Instance().GetLearnedSkills();
  // The record holds eight skill lines from value 10 on, so slot 7 reads aiValue[17]. The cap
  // keeps a builder with more copies from reading past them.
  const int32_t iSlots = std::min(pkBuilder->CopyCount(), kSkillLines);
  for (int32_t i = 0; i < iSlots; ++i) {
    XUI::CXUI_Wnd* pkSlot = Control(pkWindow, L"FRM_SKILL" + std::to_wstring(i));
    XUI::CXUI_Wnd* pkIcon = Control(pkSlot, L"ICN_SKILL");
    if (pkIcon == nullptr) continue;
    // The line's value from the record is only the starting point. The learned set, asked for this
    // team, decides which skill the slot shows.
    const int32_t iNext = kLearned.GetNextSkill(iTeam, kRecord.aiValue[kFirstSkillLine + i]);
    std::wstring kText;
    if (iNext != 0) {
      // Nothing is tied to an installed guardian in this window, so the cost is asked with
      // guardian key 0, and the icon data below carries key 0 and a default GUID.
      const int32_t iCost = GetSkillLearnCost(0, iNext);
      const bool bLearned = kLearned.Has(iTeam, iNext);
      kText = bLearned ? TTW(kLearnedText) : std::to_wstring(iCost);
      // A learned skill stays in colour however few points are left, since it shows the learned
      // text and not a price.
      pkIcon->SetGrayScale(!bLearned && iCost > iPoints);
      const SSkillData kData{0, iNext, Kt::GUID()};
      pkIcon->SetCustomData(&kData, sizeof(kData));
    } else {
      pkIcon->ClearCustomData();
    }
    // Without a next skill kText is still empty here, so this also wipes the cost left by an
    // earlier refresh.
    SetText(Control(pkSlot, L"SFRM_TEXT"), kText);
    Show(Control(pkSlot, L"FRM_HOTKEY"), iNext != 0);
  }
  RefreshPointText(pkWindow);
}

}  // namespace GuardianPanels
