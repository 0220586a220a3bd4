/*
 * Gives the mission entry windows their shared lookups, setters and text pieces. The lookups
 * return null for a missing window or control, and Child, Card, Show and SetText accept null, so
 * calls can be chained without a check at each step. ShowCardField and ShowBossPicture build on
 * these helpers, and the quest functions return text for the caller to join and place.
 */
#include "client/features/mission/MissionEntryControls.h"

#include <cstdio>

#include "base/text/TextConvert.h"
#include "client/app/QdNiFile.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace MissionEntry {

namespace {

constexpr const char* kBossPicturePattern = "../Data/6_ui/mission/msBossImg_%d.tga";
constexpr int32_t kQuestLevelText = 224;

}  // namespace

bool FindBackgrounds(XUI::CXUI_Wnd& kScenarioField, SScenarioBackgrounds& kOut) {
  // All four are looked up before the test, so after a false result kOut may be partly filled and
  // should not be used.
  kOut.pkItem = kScenarioField.GetControl(L"FRM_BG_ITEM");
  kOut.pkAutoItem = kScenarioField.GetControl(L"FRM_BG_ITEM_AUTO");
  kOut.pkAutoText = kScenarioField.GetControl(L"FRM_ITEM_AUTO_TEXT");
  kOut.pkNoArcade = kScenarioField.GetControl(L"FRM_BG_EVENT_NOT_HAVE_ARCADE");
  return kOut.pkItem != nullptr && kOut.pkAutoItem != nullptr && kOut.pkAutoText != nullptr &&
         kOut.pkNoArcade != nullptr;
}

XUI::CXUI_Wnd* ActivateWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->Activate(pcId, false, L"") : nullptr;
}

XUI::CXUI_Wnd* ActiveWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(pcId) : nullptr;
}

XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

XUI::CXUI_Wnd* Card(XUI::CXUI_Wnd* pkField, int32_t iCard) {
  return pkField != nullptr ? pkField->GetControl(L"FRM_CARD" + std::to_wstring(iCard)) : nullptr;
}

void Show(XUI::CXUI_Wnd* pkControl, bool bShown) {
  if (pkControl != nullptr) pkControl->VVisible(bShown);
}

void SetText(XUI::CXUI_Wnd* pkControl, const std::wstring& kText) {
  if (pkControl != nullptr) pkControl->VSetText(kText);
}

void SetInt(XUI::CXUI_Wnd& kControl, int32_t iValue) { kControl.SetCustomData(&iValue, sizeof(iValue)); }

XUI::CXUI_Wnd* ShowCardField(XUI::CXUI_Wnd& kWindow, int32_t iEntryKey, uint8_t byProgress) {
  XUI::CXUI_Wnd* pkField = kWindow.GetControl(kCardField);
  // The window's own field comes first; only without one is the field opened as a separate window.
  // Null therefore means that both ways failed, and nothing has been changed on screen.
  if (pkField == nullptr) pkField = ActivateWindow(kCardField);
  if (pkField == nullptr) return nullptr;
  pkField->VVisible(true);
  SetInt(*pkField, iEntryKey);
  // std::to_wstring takes the byte as a number, not as a character: 45 becomes "45%".
  SetText(pkField->GetControl(L"FRM_PROG"), std::to_wstring(byProgress) + L"%");
  return pkField;
}

void ShowBossPicture(XUI::CXUI_Wnd& kScenarioField, int32_t iMissionNo) {
  XUI::CXUI_Wnd* pkBoss = Child(kScenarioField.GetControl(L"SFRM_BOSS_BG"), L"IMG_BOSS");
  if (pkBoss == nullptr) return;
  // The longest path, with an 11-character negative number, takes 46 characters and the closing
  // null, so 64 is enough. A longer pattern needs this checked again.
  char acPath[64];
  std::snprintf(acPath, sizeof(acPath), kBossPicturePattern, iMissionNo);
  const bool bShown = QdNiFile::FileExists(acPath);
  // The picture is changed only when the file exists. Otherwise the control keeps its old image
  // but is hidden below, so another mission's boss is not seen.
  if (bShown) pkBoss->SetDefaultImgName(UNI(acPath));
  pkBoss->VVisible(bShown);
}

bool QuestTitle(int32_t iQuestNo, std::wstring& kTitle, int32_t& iLevel) {
  // Quest number 0 stands for no quest and skips the lookup. On false kTitle and iLevel are left
  // untouched, so read them only after true.
  const QdQuestInfo* pkQuest = iQuestNo != 0 ? QdQuestMan::Instance().GetQuest(iQuestNo) : nullptr;
  if (pkQuest == nullptr) return false;
  kTitle = TTW(pkQuest->GetTitleTextNo());
  iLevel = pkQuest->m_kLimit.iMinLevel;
  return true;
}

std::wstring QuestLevelSuffix(int32_t iLevel) {
  return L"(" + TTW(kQuestLevelText) + L"." + std::to_wstring(iLevel) + L")";
}

std::wstring QuestNumberSuffix(int32_t iQuestNo) {
  // The empty string lets a caller append the suffix without asking whether numbers are shown.
  return UIScriptServices().VisibleClassNo() ? L"(" + std::to_wstring(iQuestNo) + L")" : std::wstring();
}

}  // namespace MissionEntry
