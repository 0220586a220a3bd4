/*
 * Turns the dungeon's end times into seconds on the time frames and sends the request to enter.
 * Both show functions compare the end with the game clock and store the result of FrameValue as
 * custom data. The boss display also places the exit frame, which takes its position from the boss
 * frame, so the boss frame has to be called up first. The entry request is started from Lua under
 * the name bound in RegisterScripts.
 */
#include "client/features/dungeon_events/HardCoreFrames.h"

#include <limits>
#include <map>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/LuaClass.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace HardCoreFrames {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int32_t kExitGap = 5;
constexpr int32_t kEntryUseType = 94;
constexpr uint32_t kHardCoreContents = 6;
constexpr int32_t kNotMasterText = 2;
constexpr int32_t kNoEntryItemText = 402004;

int64_t GameClockNow() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1); }

XUI::CXUI_Wnd* CallFrame(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->Call(pcId, false, std::wstring()) : nullptr;
}

void SetValue(XUI::CXUI_Wnd& kFrame, int32_t iValue) { kFrame.SetCustomData(&iValue, sizeof(iValue)); }

// Keeps the boss frame's x and z and moves y by iBelow: the gap alone puts the exit almost in the
// boss frame's place, height plus gap puts it underneath.
void PlaceExit(const XUI::CXUI_Wnd& kBoss, int32_t iBelow) {
  if (XUI::CXUI_Wnd* pkExit = CallFrame(L"FRM_HCD_EXIT")) {
    pkExit->VSetLocation3(POINT3INT(kBoss.Location().x, kBoss.Location().y + iBelow, kBoss.Location().z), true);
  }
}

bool JoinHardCoreDungeon(int32_t) {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr) return false;
  // A player without a party passes; in a party only the master may send the request.
  if (pkPlayer->GetPartyGuid().IsNotNull() && QdClientPartyMgr::Instance().GetMasterGuid() != pkPlayer->GetID()) {
    PartyChecks::WarnTT(kNotMasterText);
    return false;
  }
  QdInventory* pkInventory = pkPlayer->GetInven();
  if (pkInventory == nullptr) {
    PartyChecks::WarnTT(kNoEntryItemText);
    return false;
  }
  QdInventory& kInventory = *pkInventory;
  std::map<int32_t, int32_t> kItems;
  kInventory.GetItemsByCategory(kEntryUseType, kItems, true);
  for (const auto& kItem : kItems) {
    SItemPos kPos;
    // A nonzero result means no position was found for this item, so the next one is tried. The
    // return after sending keeps it to one request.
    if (kInventory.GetFirstItem(kItem.first, kPos, true, true) != 0) continue;
    Kt::Stream kPacket(PT_C_A_REQ_SELECT_CONTENTS);
    kPacket.Push(kHardCoreContents);
    kPacket.Push(kPos);
    g_kNetwork.SendPacket(kPacket);
    return true;
  }
  PartyChecks::WarnTT(kNoEntryItemText);
  return false;
}

}  // namespace

int32_t FrameValue(int64_t llEnd, int64_t llNow) {
  // 25000000 ticks left give 2 + 1 = 3. Only the low 32 bits are kept, and a negative reading
  // turns into the maximum: 20000000 ticks past the end give -2 + 1 = -1, so 2147483647.
  const uint64_t ullValue = static_cast<uint64_t>((llEnd - llNow) / kTicksPerSecond + 1);
  const auto iValue = static_cast<int32_t>(static_cast<uint32_t>(ullValue & 0xFFFFFFFFu));
  return iValue < 0 ? std::numeric_limits<int32_t>::max() : iValue;
}

bool ShowHardCoreDungeonTime(int64_t llEnd) {
  const int64_t llNow = GameClockNow();
  // The division drops fractions, so less than one whole second left already counts as over.
  if ((llEnd - llNow) / kTicksPerSecond <= 0) return false;
  if (XUI::CXUI_Wnd* pkFrame = CallFrame(L"FRM_HCD_ING")) SetValue(*pkFrame, FrameValue(llEnd, llNow));
  return true;
}

void ShowHardCoreDungeonBossTime(const Kt::GUID& kGuid, int64_t llEnd) {
  XUI::CXUI_Wnd* pkBoss = CallFrame(L"FRM_HCD_BOSS_ING");
  if (pkBoss == nullptr) return;
  pkBoss->SetOwnerGuid(kGuid);
  // An end of 0 or less closes the boss frame; the exit is placed before that, while the frame's
  // location can still be read.
  if (llEnd <= 0) {
    PlaceExit(*pkBoss, kExitGap);
    XUI::Globals().manager->Close(L"FRM_HCD_BOSS_ING");
    return;
  }
  if (XUI::CXUI_Wnd* pkDummy = pkBoss->GetControl(L"FRM_DUMMY")) SetValue(*pkDummy, FrameValue(llEnd, GameClockNow()));
  PlaceExit(*pkBoss, pkBoss->Height() + kExitGap);
}

void RegisterScripts(lua_State* L) { lua_tinker::def(L, "Net_JoinHardCoreDungeon", &JoinHardCoreDungeon); }

}  // namespace HardCoreFrames
