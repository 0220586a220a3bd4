/*
 * Picks the death window from the current world's ground attribute, and on revival closes the
 * windows that belong to that ground. Both functions read the attribute afresh, so they pair up
 * only while the player is still on the same ground. On some grounds the work goes to the mode
 * object instead of a window named here.
 */
#include "client/features/pvp/DeathDialogs.h"

#include <cstdint>

#include "client/features/events/CommunityEvents.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/world/objects/IWorld.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Ground attributes, each compared whole.
constexpr int32_t kPvPGround = 3;
constexpr int32_t kMissionGround = 5;
constexpr int32_t kEmporiaBattleGround = 35;
constexpr int32_t kCommunityEventGround = 524288;
constexpr int32_t kSuperGrounds[] = {32769, 32777, 294913, 294921};

// Only the four listed values match: 32769 does, 32768 does not.
bool IsSuperGround(int32_t iGround) {
  for (const int32_t iSuper : kSuperGrounds) {
    if (iGround == iSuper) return true;
  }
  return false;
}

XUI::CXUI_Wnd* CallWindow(const wchar_t* pcId) { return XUI::CXUI_Manager::Instance().Call(pcId, false, L""); }
void CloseWindow(const wchar_t* pcId) { XUI::CXUI_Manager::Instance().Close(pcId); }

}  // namespace

void OpenDeathDialog() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  const int32_t iGround = pkWorld->GetAttr();
  if (iGround == kPvPGround || iGround == kEmporiaBattleGround) {
    // The mode object chooses its own revival window; without one nothing opens.
    if (g_pkContents != nullptr) g_pkContents->CallRebirthUI();
  } else if (iGround == kMissionGround) {
    CallWindow(L"FRM_DEAD_MISSION");
  } else if (iGround == IWorld::kBattleSquareGround) {
    CallWindow(L"FRM_BS_BATTLE_REBIRTHTIME");
  } else if (IsSuperGround(iGround)) {
    // While the time-failed window is up, the death window is not put over it.
    if (XUI::CXUI_Manager::Instance().FindActive(L"FRM_SUPERGROUND_TIME_FAILED") == nullptr) CallWindow(L"FRM_DEAD_SG");
  } else if (iGround == kCommunityEventGround) {
    // The event's own dialog, offered only while its event is known. Its
    // coin button keeps the layout's state: no column of the event table is
    // known to say whether the event takes revive coins.
    SCommunityEventDef kEvent;
    if (GetCurCommunityEventDef(kEvent)) CallWindow(L"DeadDlg_NoRevive");
  } else {
    // Any ground not named above gets the plain dialog.
    CallWindow(L"DeadDlg");
  }
}

void CloseDeathDialogs() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  const int32_t iGround = pkWorld->GetAttr();
  if (iGround == kEmporiaBattleGround) {
    // The two grounds that share a branch on opening part here: this one tells the mode object of
    // the revival, the other closes its window directly.
    if (g_pkContents != nullptr) g_pkContents->OnRebirth(0);
  } else if (iGround == kPvPGround) {
    CloseWindow(L"FRM_PVP_RESPONSE");
  } else if (iGround == kMissionGround) {
    CloseWindow(L"FRM_DEAD_MISSION");
  } else if (iGround == IWorld::kBattleSquareGround) {
    CloseWindow(L"FRM_BS_BATTLE_REBIRTHTIME");
    CloseWindow(L"FRM_BS_DEATH_PENALTY");
  } else if (IsSuperGround(iGround)) {
    CloseWindow(L"FRM_SUPERGROUND_TIME_FAILED");
    // The event dialog and the plain one have no branch here, so this function leaves them open.
    CloseWindow(L"FRM_DEAD_SG");
  }
}
