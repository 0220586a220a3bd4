// Missions, boss results, the retry offer and the defence modes.
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/net/ports/SEventParam.h"
#include "client/net/state/MissionNotices.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Pop writes this many raw bytes through the pointer from FindKeyedRecord, so the record behind it
// must have room for at least 12.
constexpr uint32_t kKeyedRecordSize = 12;

void ActivateWindow(const wchar_t* id) { XUI::CXUI_Manager::Instance().Activate(id, false, L""); }

bool OnMissionResult(uint16_t type, Kt::Stream& packet) {
  IMissionPort* mission = Ports().mission;
  // Forwarding stands first in the condition so that the receiver gets the packet even without a
  // mission port. The result flag is reset only when forwarding reports true and the port exists.
  if (!ForwardPacket(EPacketReceiver::MissionResult, type, packet) || mission == nullptr) return true;
  mission->SetMissionResultFlag(0);
  return true;
}

bool OnMissionResultBegin(uint16_t, Kt::Stream&) {
  if (IMissionPort* mission = Ports().mission) mission->BeginResult();
  return true;
}

bool OnMissionMember(uint16_t, Kt::Stream& packet) {
  Kt::GUID member;
  packet.Pop(member);
  // Each packet brings one member, so a group is built up over several packets.
  if (IMissionPort* mission = Ports().mission) mission->AddMemberGuid(member);
  return true;
}

bool OnMissionRetryShow(uint16_t, Kt::Stream&) {
  if (IMissionPort* mission = Ports().mission) mission->ShowRetry();
  return true;
}

bool OnMissionWarning(uint16_t, Kt::Stream&) {
  AddWarnDataTT(400978, false);
  return true;
}

bool OnResultScreenDelay(uint16_t, Kt::Stream&) {
  // The delay is always 16; the packet only triggers it and none of its contents are read.
  if (IMissionPort* mission = Ports().mission) mission->SetResultScreenDelay(16);
  return true;
}

bool OnMissionPing(uint16_t, Kt::Stream&) {
  // The reply is a bare packet with nothing pushed into it, sent at once and without needing any
  // port.
  SendToServer(Kt::Stream(13475));
  return true;
}

// The next 12 bytes go into the player's record under the key, when the
// player holds one; otherwise they stay unread.
bool OnKeyedRecord(uint16_t, Kt::Stream& packet) {
  IDispatchRegistry* registry = Ports().registry;
  IPlayerRecordPort* player = Ports().player;
  if (registry == nullptr || player == nullptr || registry->GetPlayerUnit() == nullptr) return true;
  uint32_t key = 0;
  packet.Pop(key);
  // The pointer leads into the player's own record, so the bytes are overwritten in place and no
  // further store is needed.
  if (uint8_t* record = player->FindKeyedRecord(key)) packet.Pop(record, kKeyedRecordSize);
  return true;
}

// The window opens whether or not the member list is empty; only the warning with the names
// depends on it.
bool OnRetryOffer(uint16_t, Kt::Stream& packet) {
  std::vector<Kt::GUID> members;
  packet.Pop(members);
  IDispatchRegistry* registry = Ports().registry;
  if (!members.empty()) {
    std::wstring text = TTW(80020);
    std::wstring name;
    for (const Kt::GUID& member : members) {
      // Members the registry cannot name are left out, and so are all of them without a registry.
      // Each name found adds a trailing space, so Ann and Bob append "Ann Bob " to the heading
      // text.
      if (registry != nullptr && registry->FindPilotName(member, name)) text += name + L" ";
    }
    AddWarnData(text, 0, false);
  }
  ActivateWindow(L"SFRM_RETRY_MISSION");
  return true;
}

bool OnRankingReward(uint16_t, Kt::Stream& packet) {
  int32_t number = 0;
  std::wstring name;
  packet.Pop(number);
  packet.Pop(name);
  std::wstring text = TTW(401192);
  ReplaceAll(text, L"#NUM#", number);
  ReplaceAll(text, L"#NAME#", name);
  CallScript("CallMissionRankingRewardItem", MB(text).c_str());
  return true;
}

bool OnDefenceEffect(uint16_t, Kt::Stream& packet) {
  uint8_t flags = 0;
  packet.Pop(flags);
  // The two lowest bits are tested separately, so both effects can start from one packet: flags 3
  // calls the script with false and then with true, 2 only with true, and 0 not at all.
  if ((flags & 1) != 0) CallScript("DefenceMonsterZenEffect", false);
  if ((flags & 2) != 0) CallScript("DefenceMonsterZenEffect", true);
  return true;
}

// The hand-over between defence stages: two warnings, then the relay window closes, the input is
// unlocked and the countdown to the next stage appears.
bool OnDefenceRelay(uint16_t, Kt::Stream& packet) {
  std::wstring name;
  int32_t stage = 0;
  int32_t milliseconds = 0;
  packet.Pop(name);
  packet.Pop(stage);
  packet.Pop(milliseconds);
  std::wstring text = TTW(401220);
  ReplaceAll(text, L"#NAME#", name);
  AddWarnData(text, 0, false);
  // The variable is reused only after the first warning has been added, so the player gets two
  // separate lines: the name first, then the stage.
  text = TTW(401221);
  ReplaceAll(text, L"#STAGE#", stage);
  AddWarnData(text, 0, false);
  CloseWindowIfOpen(L"SFRM_DEFENCE7_RELAY");
  if (IDispatchRegistry* registry = Ports().registry) registry->UnlockPlayerInput(SEventParam(1, 0));
  // The script takes whole seconds and the division drops the rest: 12999 milliseconds become 12.
  // The value is set before the window that follows is activated.
  CallScript("SetDefence7_DeadCount", milliseconds / 1000);
  ActivateWindow(L"FRM_DEFENCE_NEXT_DELAY");
  return true;
}

}  // namespace

bool RegisterMissionCases(PacketRouter& router) {
  using R = EPacketReceiver;
  // HandlerCase takes the receiving function as a template argument, so these packets need no
  // wrapper in this file, unlike the handlers above that do work of their own.
  bool ok = RegisterPacketCases(router, {107}, HandlerCase<Recv_MissionCompleteValues>);
  ok = RegisterPacketCases(router, {12442}, HandlerCase<Recv_MissionScore>) && ok;
  ok = RegisterPacketCases(router, {12443}, HandlerCase<Recv_ShowMissionMark>) && ok;
  ok = RegisterPacketCases(router, {13411}, OnMissionResult) && ok;
  ok = RegisterPacketCases(router, {13420}, OnMissionResultBegin) && ok;
  ok = RegisterPacketCases(router, {13441}, ForwardCase<R::BossSelect>) && ok;
  ok = RegisterPacketCases(router, {13442}, ForwardCase<R::BossOpen>) && ok;
  ok = RegisterPacketCases(router, {13460}, ForwardCase<R::ScenarioTimer>) && ok;
  ok = RegisterPacketCases(router, {13463}, ForwardCase<R::MissionScore>) && ok;
  ok = RegisterPacketCases(router, {13465}, OnMissionMember) && ok;
  ok = RegisterPacketCases(router, {13467}, ForwardCase<R::CoinReward>) && ok;
  ok = RegisterPacketCases(router, {13520}, ForwardCase<R::BonusFailed>) && ok;
  ok = RegisterPacketCases(router, {13524}, OnMissionRetryShow) && ok;
  ok = RegisterPacketCases(router, {13487}, OnMissionWarning) && ok;
  ok = RegisterPacketCases(router, {13488}, OnResultScreenDelay) && ok;
  ok = RegisterPacketCases(router, {13490}, OnMissionPing) && ok;
  ok = RegisterPacketCases(router, {13415}, OnKeyedRecord) && ok;
  ok = RegisterPacketCases(router, {13412}, OnRetryOffer) && ok;
  ok = RegisterPacketCases(router, {13447}, OnRankingReward) && ok;
  ok = RegisterPacketCases(router, {13491}, OnDefenceEffect) && ok;
  ok = RegisterPacketCases(router, {13527}, OnDefenceRelay) && ok;
  // The defence mode's types lie in three separate number ranges but share one receiver, which is
  // why they are registered as one list.
  ok = RegisterPacketCases(router, {13530, 13531, 13532, 13536, 15901, 15903, 15905, 17130, 17132},
                           ForwardCase<R::AntiqueDefence>) && ok;
  return ok;
}
