/*
 * Passes both teams' defence points to the client script, one call a team. Refresh looks the
 * windows up afresh and DisplayStrategicPoint reads the points from QdMissionMgr as it runs;
 * nothing is kept here between calls.
 */
#include "client/features/mission/DefenceCenterInfo.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/features/mission/GuardianPanels.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kRedTeam = 1;
constexpr int32_t kBlueTeam = 2;
constexpr int kScriptLogChannel = 9;

// Asks the window itself, then goes down child by child, depth first, so the first match wins if
// an id occurs twice. Null children are skipped.
XUI::CXUI_Wnd* FindBelow(const XUI::CXUI_Wnd& kWindow, const std::wstring& kId) {
  if (XUI::CXUI_Wnd* pkChild = kWindow.GetControl(kId)) return pkChild;
  for (const XUI::CXUI_Wnd* pkChild : kWindow.Children()) {
    if (XUI::CXUI_Wnd* pkFound = pkChild != nullptr ? FindBelow(*pkChild, kId) : nullptr) return pkFound;
  }
  return nullptr;
}

void ShowTeamPoint(const XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, int32_t iTeam) {
  XUI::CXUI_Wnd* pkControl = FindBelow(kWindow, pcId);
  // No return here: the script is still called for a missing control, so it must cope with an
  // empty wrapper.
  if (pkControl == nullptr) {
    NiLogger(kScriptLogChannel, "[DisplayStrategicPoint] Can't find ID=%s in %s\n", MB(pcId).c_str(),
             MB(kWindow.ID()).c_str());
  }
  CallScript("SetDefencePoint", lwUIWnd(pkControl), QdMissionMgr::Instance().GetTeamPoint(iTeam));
}

}  // namespace

namespace DefenceCenterInfo {

void DisplayStrategicPoint(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) return;
  ShowTeamPoint(*pkWindow, L"FRM_POINT_RED", kRedTeam);
  ShowTeamPoint(*pkWindow, L"FRM_POINT_BLUE", kBlueTeam);
}

void Refresh() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  // FindActive may find nothing; DisplayStrategicPoint then returns at once.
  DisplayStrategicPoint(pkManager->FindActive(L"FRM_DEFENCE_F7_CENTER_INFO"));
  GuardianPanels::UpdateDefenceMissionGuardian(pkManager->FindActive(L"SFRM_INSTALL_GUARDIAN"));
}

}  // namespace DefenceCenterInfo
