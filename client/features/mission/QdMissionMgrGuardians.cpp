// The guardian and defence skill purchases: the confirmation boxes, the
// requests sent when the player agrees, and the guardian windows.
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_C_M_REQ_INSTALL_GUARDIAN = 13497;
constexpr uint16_t PT_C_M_REQ_DEFENCE_LEARN_SKILL = 13501;
constexpr uint16_t PT_C_M_REQ_UPGRADE_GUARDIAN = 13507;
constexpr uint16_t PT_C_M_REQ_REMOVE_GUARDIAN = 13514;

// Shared by the install and upgrade requests, whose bodies are alike: the guardian key first, then
// the point's name. The order is part of the packet format.
void SendAtPoint(uint16_t usType, int32_t iGuardianKey, const std::wstring& kPoint) {
  Kt::Stream kPacket(usType);
  kPacket.Push(iGuardianKey);
  kPacket.Push(kPoint);
  g_kNetwork.SendPacket(kPacket);
}

constexpr int32_t kInstallBox = 63;
constexpr int32_t kUpgradeBox = 64;
constexpr int32_t kRemoveBox = 68;
constexpr int32_t kInstallText = 401121;
constexpr int32_t kTooFewPointsText = 401139;
constexpr int32_t kRemoveText = 401160;
constexpr int32_t kTransformText = 401127;
constexpr int32_t kUpgradeText = 401126;
constexpr int32_t kEffectPresentText = 235;
constexpr uint8_t kSystemChatMode = 2;
// Build index of the button's parent for which the upgrade form accepts a click.
constexpr int32_t kUpgradeCopyIndex = 1;

// False when nothing was open.
bool CloseWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr && pkManager->Close(pcId);
}

XUI::CXUI_Wnd* ActivateWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->Activate(pcId, false, L"") : nullptr;
}

// All zero when the window holds data of another size.
template <typename T>
T DataOf(const XUI::CXUI_Wnd& kWindow) {
  // Filled by a plain byte copy, so T must be a simple struct without strings or other owning
  // members.
  T kData;
  if (!kWindow.CopyCustomDataTo(&kData, sizeof(kData))) kData = T();
  return kData;
}

// Fills the placeholders in the order given and opens the box. Nothing is sent from here; the box
// type and the custom value travel with the box for the answer.
void AskYesNo(int32_t iTextNo, std::initializer_list<std::pair<const wchar_t*, std::wstring>> kValues,
              int32_t iBoxType, int32_t iCustomValue) {
  Kt::vstring kText(TTW(iTextNo));
  for (const auto& [pcPlaceholder, kValue] : kValues) kText.Replace(pcPlaceholder, kValue);
  ShowYesNoMsgBox(kText.str(), Kt::GUID(), iBoxType, iCustomValue, false);
}

}  // namespace

void QdMissionMgr::InstallGuardian(int32_t iGuardianKey) {
  // The current point can be emptied by Clear() while the box is open, so it is tested again when
  // the answer arrives.
  if (iGuardianKey == 0 || m_kCurInstallPoint.empty()) return;
  SendAtPoint(PT_C_M_REQ_INSTALL_GUARDIAN, iGuardianKey, m_kCurInstallPoint);
  CloseWindow(L"SFRM_INSTALL_GUARDIAN");
}

// No window is closed here, because AskUpgradeGuardian() has already closed the form before
// showing the box.
void QdMissionMgr::UpgradeGuardian(int32_t iGuardianKey) {
  if (iGuardianKey == 0 || m_kCurInstallPoint.empty()) return;
  SendAtPoint(PT_C_M_REQ_UPGRADE_GUARDIAN, iGuardianKey, m_kCurInstallPoint);
}

void QdMissionMgr::RemoveGuardian() {
  if (m_kCurInstallPoint.empty()) return;
  Kt::Stream kPacket(PT_C_M_REQ_REMOVE_GUARDIAN);
  // The point alone identifies the guardian, so unlike the other two guardian requests this one
  // carries no key.
  kPacket.Push(m_kCurInstallPoint);
  g_kNetwork.SendPacket(kPacket);
  CloseWindow(L"SFRM_UPGRADE_GUARDIAN");
}

void QdMissionMgr::LearnSkill(XUI::CXUI_Wnd* pkIcon) {
  if (pkIcon == nullptr) return;
  const auto kData = DataOf<GuardianPanels::SSkillData>(*pkIcon);
  // Having exactly the price is enough: 50 points buy a skill costing 50. Nothing is deducted
  // here; the team's points stay as they are.
  if (kData.iSkillNo == 0 || GetDefencePoint() < GetSkillLearnCost(kData.iGuardianKey, kData.iSkillNo)) return;
  Kt::GUID kGuardian;
  const auto kInstalled = m_kGuardianMap.find(m_kCurInstallPoint);
  // Only a guardian skill with a guardian at the current point gets a target. In other cases the
  // GUID stays empty and is sent that way.
  if (IsGuardianSkill(kData.iSkillNo) && kInstalled != m_kGuardianMap.end()) {
    kGuardian = kInstalled->second.kGuid;
    if (Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(kData.iSkillNo) == nullptr) return;
    // An effect already on the guardian ends in a chat line, and no request is sent.
    if (FindSkillEffectOn(kData.iSkillNo, kGuardian) != nullptr) {
      AddModeChatLine(TTW(kEffectPresentText), kSystemChatMode, true, true);
      return;
    }
  }
  Kt::Stream kPacket(PT_C_M_REQ_DEFENCE_LEARN_SKILL);
  // Key, skill and target GUID go out in this fixed order, the GUID even when it is empty.
  kPacket.Push(kData.iGuardianKey);
  kPacket.Push(kData.iSkillNo);
  kPacket.Push(kGuardian);
  g_kNetwork.SendPacket(kPacket);
}

void QdMissionMgr::OpenGuardianUI(const Kt::GUID& kGuid) {
  // Stays 0 when no installed guardian has this GUID; the current point and the selection then
  // keep their earlier values.
  int32_t iGuardianKey = 0;
  for (const auto& [kPoint, kGuardian] : m_kGuardianMap) {
    if (kGuardian.kGuid != kGuid) continue;
    // Point and number are set together, since AskUpgradeGuardian() needs both: the number for the
    // current definition, the point for the request.
    m_kCurInstallPoint = kPoint;
    m_iSelectedGuardianNo = kGuardian.iGuardianNo;
    iGuardianKey = kGuardian.iGuardianNo;
    break;
  }
  const SGuardianDefRow kRow = GetGuardianDef(iGuardianKey);
  XUI::CXUI_Wnd* pkOpened = nullptr;
  if (kRow.Kind() == SGuardianDefRow::kTransformKind) {
    // The two guardian windows exclude each other, so the other one is closed before this one is
    // toggled.
    CloseWindow(L"SFRM_UPGRADE_GUARDIAN");
    // If the window was open this call shuts it, and that is all; only a window that was not open
    // is activated and filled.
    if (!CloseWindow(L"SFRM_TRANSFOR_GUARDIAN")) {
      pkOpened = ActivateWindow(L"SFRM_TRANSFOR_GUARDIAN");
      GuardianPanels::FillGuardianChoices(pkOpened, kRow);
    }
  } else if (kRow.Kind() == SGuardianDefRow::kUpgradeKind) {
    CloseWindow(L"SFRM_TRANSFOR_GUARDIAN");
    if (!CloseWindow(L"SFRM_UPGRADE_GUARDIAN")) {
      pkOpened = ActivateWindow(L"SFRM_UPGRADE_GUARDIAN");
      GuardianPanels::RefreshUpgradePanel(pkOpened, iGuardianKey, kRow);
    }
  }
  // pkOpened is null here when the window was toggled shut or the definition is of neither kind.
  GuardianPanels::RefreshPointText(pkOpened);
}

void QdMissionMgr::AskInstallGuardian(XUI::CXUI_Wnd* pkIcon) {
  if (pkIcon == nullptr) return;
  const auto kData = DataOf<GuardianPanels::SChoiceData>(*pkIcon);
  // Key 0 covers an icon without guardian data, because DataOf() zeroes the struct when the copy
  // fails.
  if (kData.iGuardianKey == 0 || IsNearestInstallPointTaken()) return;
  const SGuardianDefRow kRow = GetGuardianDef(kData.iGuardianKey);
  // With a cost of 300, 299 points give the warning and 300 open the box.
  if (GetDefencePoint() < kRow.Cost()) {
    AddWarnDataTT(kTooFewPointsText, false);
    return;
  }
  // The guardian key rides along as the box's custom value; the install point does not, and is
  // read when the request is sent.
  AskYesNo(kInstallText, {{L"#NAME#", GetGuardianName(kRow.ClassNo())}, {L"#POINT#", std::to_wstring(kRow.Cost())}},
           kInstallBox, kData.iGuardianKey);
}

void QdMissionMgr::AskRemoveGuardian() {
  // One lookup covers both an empty current point and a point whose guardian has gone since.
  const auto kInstalled = m_kGuardianMap.find(m_kCurInstallPoint);
  if (kInstalled == m_kGuardianMap.end()) return;
  const int32_t iGuardianKey = kInstalled->second.iGuardianNo;
  AskYesNo(kRemoveText, {{L"#POINT#", std::to_wstring(GetGuardianCost(iGuardianKey))}}, kRemoveBox, iGuardianKey);
}

void QdMissionMgr::AskUpgradeGuardian(XUI::CXUI_Wnd* pkButton) {
  // The form is two levels above the button, and both steps can be null.
  XUI::CXUI_Wnd* pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  XUI::CXUI_Wnd* pkForm = pkParent != nullptr ? pkParent->Parent() : nullptr;
  if (pkForm == nullptr) return;
  // Without a selected guardian and its point the form has nothing to act on, so it is closed.
  if (m_iSelectedGuardianNo == 0 || m_kCurInstallPoint.empty()) {
    pkForm->VClose();
    return;
  }
  const auto kData = DataOf<GuardianPanels::SChoiceData>(*pkButton);
  // A greyed button is still clickable as a window, so its state is tested here and the form stays
  // open.
  if (kData.iGuardianKey == 0 || pkButton->GrayScale()) return;
  const SGuardianDefRow kCurrent = GetGuardianDef(m_iSelectedGuardianNo);
  int32_t iTextNo = 0;
  if (kCurrent.Kind() == SGuardianDefRow::kTransformKind) {
    iTextNo = kTransformText;
  } else if (kCurrent.Kind() == SGuardianDefRow::kUpgradeKind) {
    // In the upgrade form, buttons under a parent with another build index do nothing.
    if (pkParent->BuildIndex() != kUpgradeCopyIndex) return;
    iTextNo = kUpgradeText;
  }
  // Closed only after the checks above, so a refused click leaves the form as it was.
  pkForm->VClose();
  // Transform and upgrade share one box type and differ only in their text. The price is that of
  // the chosen guardian, not the current one, and "#BEFOR#" has to match the spelling in the text
  // data.
  AskYesNo(iTextNo,
           {{L"#BEFOR#", GetGuardianName(kCurrent.ClassNo())},
            {L"#AFTER#", GetGuardianName(kData.iClassNo)},
            {L"#POINT#", std::to_wstring(GetGuardianCost(kData.iGuardianKey))}},
           kUpgradeBox, kData.iGuardianKey);
}
