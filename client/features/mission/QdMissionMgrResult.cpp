// What the mission result screens and the defence scripts ask of the
// mission manager: the next stage, the reward line and strategy items.
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/party/PartyChecks.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_C_M_REQ_DEFENCE_NEXT_STAGE = 15906;
constexpr uint16_t PT_C_M_REQ_DEFENCE_STRATEGY_ITEM = 13499;
constexpr int32_t kRewardText = 460032;
constexpr size_t kRewardTextUnits = 256;
constexpr uint8_t kRewardChatMode = 16;
constexpr size_t kResultMembers = 4;

// The name of the first reward item of the player's entry; empty when the
// player has none.
std::wstring PlayerRewardName(const CUnit& kPlayer) {
  const QdMission_ResultC& kResult = QdMissionComplete::Instance().GetResult();
  for (size_t i = 0; i < kResultMembers; ++i) {
    tagMissionMemberResult kMember;
    // Slots that GetMember refuses are skipped. The first entry with the player's GUID decides,
    // even when its item list is empty.
    if (!kResult.GetMember(i, kMember) || kMember.kCharGuid != kPlayer.GetID()) continue;
    if (kMember.kItems.empty()) return std::wstring();
    const CItemDef* pkDef =
        Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kMember.kItems.front().ItemNo());
    std::wstring kName;
    if (pkDef == nullptr || !Kt::TSingleton<CTableDataManager>::Instance().GetDefString(pkDef->GetNameNo(), kName)) {
      // Makes each failed lookup end in the same empty name, whatever GetDefString left in kName.
      kName.clear();
    }
    return kName;
  }
  return std::wstring();
}

}  // namespace

// The script gets the dead count before the delay window is activated. If the window does not
// open, no request for the next stage is sent.
void QdMissionMgr::ShowNextStageDelay(int32_t iDeadCount) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  pkManager->Close(L"FRM_CONSTELLATION_RESULT");
  CallScript("SetDefence7_DeadCount", iDeadCount);
  if (pkManager->Activate(L"FRM_DEFENCE_NEXT_DELAY", false, L"") == nullptr) return;
  // A player alone asks for the next stage himself; in a party only the master's client asks, so
  // the members do not each send a request. A missing player unit matters only in a party.
  if (PartyChecks::IsInParty()) {
    const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
    if (pkPlayer == nullptr || !PartyChecks::IsPartyMaster(pkPlayer->GetID())) return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_DEFENCE_NEXT_STAGE);
  g_kNetwork.SendPacket(kPacket);
}

// Prints nothing when there is no player, no reward name or no formatted line.
void QdMissionMgr::AnnounceRewardItem() const {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr) return;
  const std::wstring kName = PlayerRewardName(*pkPlayer);
  if (kName.empty()) return;
  const std::wstring kLine = FormatTTWOrEmpty(kRewardText, kRewardTextUnits, kName.c_str());
  if (!kLine.empty()) AddChatLine(kRewardChatMode, kLine);
}

void QdMissionMgr::UseStrategyItem(uint32_t uiIndex) {
  // The bound is tested before the element is read, and a slot holding 0 counts as empty.
  if (uiIndex >= m_kStrategyItems.size() || m_kStrategyItems[uiIndex] == 0) return;
  Kt::Stream kPacket(PT_C_M_REQ_DEFENCE_STRATEGY_ITEM);
  kPacket.Push(m_kStrategyItems[uiIndex]);
  // The item number is followed by a default position and a zero. The order of the pushes is the
  // packet's layout.
  kPacket.Push(SItemPos());
  kPacket.Push(int32_t{0});
  g_kNetwork.SendPacket(kPacket);
}
