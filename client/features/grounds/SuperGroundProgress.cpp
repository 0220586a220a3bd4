/*
 * Keeps one program-wide record of where the player stands in a super ground and updates it from
 * packets. RecvSuperGroundState replaces the whole record on arrival and opens the title, banner
 * and item help; OnSuperGroundPacket then changes just the monster count, or passes the boss timer
 * and the failure on to the script. CanMoveSuperGroundFloor checks a move against the same record.
 */
#include "client/features/grounds/SuperGroundProgress.h"

#include <string>

#include "base/text/Stream.h"
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/UIMapGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/QdWorld.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace SuperGroundProgress {

namespace {

constexpr uint32_t kNameBannerTime = 5000;
constexpr int32_t kSuperGroundAttr = 0x8001;
constexpr int32_t kNotInSuperGroundText = 20027;
constexpr int32_t kNoSuchFloorText = 799226;

XUI::CXUI_Wnd* ActivateWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Activate(pcId, false, std::wstring()) : nullptr;
}

}  // namespace

SSuperGroundState& State() {
  static SSuperGroundState s_kState;
  return s_kState;
}

bool RecvSuperGroundState(Kt::Stream& kPacket) {
  SSuperGroundState kRead;
  // The packet brings the monster count before the floor count, unlike the struct's order. Reading
  // into a local keeps a short packet from leaving State() half changed.
  if (!kPacket.Pop(kRead.iSuperGroundNo) || !kPacket.Pop(kRead.iMode) || !kPacket.Pop(kRead.iFloor) ||
      !kPacket.Pop(kRead.iRemainMonsterCount) || !kPacket.Pop(kRead.uiFloorCount)) {
    return false;
  }
  // The packet counts floors from 0, the record from 1.
  ++kRead.iFloor;
  // Stored before the windows and scripts below run, so whatever they read through State() is
  // already the new floor.
  State() = kRead;
  ActivateWindow(L"FRM_SUPER_GND_TITLE");
  CallScript("Call_SuperGroundFloor", kRead.iSuperGroundNo, kRead.iFloor, 0);
  UIMapGlobals::OnCallCenterMiniMap(lwGUID(), 0);
  QdSuperGroundEnterUIMgr::Instance().ShowItemHelp(kRead.iSuperGroundNo, kRead.iMode, 0, 0);
  if (XUI::CXUI_Wnd* pkBanner = ActivateWindow(L"FRM_SUPER_GROUND_NAME")) pkBanner->SetAliveTime(kNameBannerTime);
  return true;
}

void ClearSuperGroundState() { State() = SSuperGroundState(); }

void OnSuperGroundPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_M_C_NFY_SUPER_GROUND_REMAIN_MONSTER: {
      int32_t iCount = 0;
      if (kPacket.Pop(iCount)) State().iRemainMonsterCount = iCount;
      break;
    }
    case PT_M_C_NFY_SUPER_GROUND_BOSS_TIMER: {
      int32_t iTime = 0;
      if (!kPacket.Pop(iTime)) break;
      // A time of 0 means there is no timer to show and closes it.
      if (iTime != 0) {
        CallScript("CallSuperGroundBossTimer", iTime);
      } else {
        CallScript("CloseSuperGroundBossTimer");
      }
      break;
    }
    case PT_M_C_NFY_SUPER_GROUND_FAILED:
      CallScript("CloseSuperGroundBossTimer");
      CallScript("CallSuperGroundFailedUI");
      break;
    default:
      break;
  }
}

bool CanMoveSuperGroundFloor(int32_t iDelta) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld != nullptr && !pkWorld->IsGroundAttr(kSuperGroundAttr)) {
    AddWarnDataTT(kNotInSuperGroundText, 0);
    return false;
  }
  // Widened so that a large delta cannot overflow. On floor 2 of 5, a delta of 3 gives 5 and
  // passes, 4 gives 6 and is refused; after ClearSuperGroundState the count is 0 and no target
  // passes.
  const int64_t i64Target = static_cast<int64_t>(State().iFloor) + iDelta;
  if (i64Target <= 0 || i64Target > static_cast<int64_t>(State().uiFloorCount)) {
    AddWarnDataTT(kNoSuchFloorText, 0);
    return false;
  }
  return true;
}

}  // namespace SuperGroundProgress
