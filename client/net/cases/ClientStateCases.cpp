// Play time, house results and small client states.
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/ResultMessages.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IClientStatePort.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "rules/quest/QdPlayerPlayTime.h"

namespace {

// Maps a house result code to its text number: 0x80004472, for example, shows text 201116.
constexpr ResultCodeText kHouseResultTexts[] = {
    {0x8000446F, 201115}, {0x80004470, 1}, {0x80004471, 1}, {0x80004472, 201116},
};

// The player's play-time record; null without the player's unit.
QdPlayerPlayTime* PlayerPlayTime() {
  IDispatchRegistry* registry = Ports().registry;
  IPlayerRecordPort* player = Ports().player;
  // The port alone is not enough: without the player's unit the record is treated as missing.
  if (registry == nullptr || player == nullptr || registry->GetPlayerUnit() == nullptr) return nullptr;
  return player->GetPlayTime();
}

void ResetPlayTimeTimer() {
  if (IClientStatePort* state = Ports().clientState) state->ResetPlayTimeTimer(0);
}

// Replaces the old and new value in the text, and the kind of rate when typeTextNo is not 0.
void WarnRateChange(int32_t textNo, int32_t before, int32_t after, int32_t typeTextNo) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, L"#Befor#", before);
  ReplaceAll(text, L"#After#", after);
  if (typeTextNo != 0) ReplaceAll(text, L"#Type#", TTW(typeTextNo));
  AddWarnData(text, 1, false);
}

void WarnGradeChange(uint8_t before, uint8_t after) {
  // The exclusive-or leaves only the bits that changed. From 1 to 3 it gives 2, so this block is
  // skipped and only the message for bit 0x02 appears, here 799014.
  if ((before ^ after) & 0x01) {
    std::wstring text = TTW(89);
    ReplaceAll(text, L"#State#", TTW((after & 0x01) != 0 ? 2221 : 2220));
    AddWarnData(text, 1, false);
  }
  if ((before ^ after) & 0x02) AddWarnData(TTW((after & 0x02) != 0 ? 799014 : 799013), 1, false);
}

// Read only while the play-time rules apply to the player.
bool OnPlayTimeStatus(uint16_t, Kt::Stream& packet) {
  QdPlayerPlayTime* playTime = PlayerPlayTime();
  if (playTime == nullptr || !playTime->IsUse()) return true;
  uint8_t flags = 0;
  int32_t rates[3] = {};
  uint8_t grade = 0;
  packet.Pop(flags);
  for (int32_t& rate : rates) packet.Pop(rate);
  packet.Pop(grade);
  // The old values must be copied before the setters run, as the getters would then return the new
  // ones and no change would be noticed.
  const int32_t before[3] = {playTime->GetRate1(), playTime->GetRate2(), playTime->GetRate3()};
  const uint8_t gradeBefore = playTime->GetDenyFlag();
  playTime->SetPlayFlag(flags);
  playTime->SetRate1(rates[0]);
  playTime->SetRate2(rates[1]);
  playTime->SetRate3(rates[2]);
  playTime->SetDenyFlag(grade);
  // Compared one by one, so only a rate that really changed warns; a repeated status packet stays
  // silent.
  if (rates[0] != before[0]) WarnRateChange(88, before[0], rates[0], 180);
  if (rates[1] != before[1]) WarnRateChange(88, before[1], rates[1], 200);
  // This rate has a text of its own, so no type name is passed.
  if (rates[2] != before[2]) WarnRateChange(799015, before[2], rates[2], 0);
  WarnGradeChange(gradeBefore, grade);
  return true;
}

bool OnPlayTimeDefs(uint16_t, Kt::Stream& packet) {
  // Replaces the shared play-time definitions, which needs no player record, then restarts the
  // timer so that it counts under the new rules.
  GetDefPlayerPlayTime().ReadFromPacket(packet);
  ResetPlayTimeTimer();
  return true;
}

bool OnPlayTimeCounters(uint16_t, Kt::Stream& packet) {
  QdPlayerPlayTime* playTime = PlayerPlayTime();
  // Nothing is read or reset without a record to hold the counters.
  if (playTime == nullptr) return true;
  int32_t playSeconds = 0;
  int32_t restSeconds = 0;
  int64_t stamp = 0;
  packet.Pop(playSeconds);
  packet.Pop(restSeconds);
  packet.Pop(stamp);
  playTime->SetPlayTime(playSeconds);
  playTime->SetRestTime(restSeconds);
  playTime->SetPlayStart(stamp);
  // Reset last, when the record already holds the new counters.
  ResetPlayTimeTimer();
  return true;
}

// A house interior's house takes the packet; in a house town the player's
// own house does.
bool OnHouseEditResult(uint16_t type, Kt::Stream& packet) {
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr || !registry->HasWorld()) return true;
  // Tested before the town, so ground with both attributes counts as an interior.
  if (registry->IsGroundAttr(kHouseInteriorGround)) {
    ForwardPacket(EPacketReceiver::HomeEditResult, type, packet);
    return true;
  }
  Kt::GUID pilot;
  // In a town the player's pilot GUID must be available; on other ground, or without it, the
  // packet is left unread.
  if (registry->IsGroundAttr(kHouseTownGround) && registry->GetPlayerPilotGuid(pilot)) {
    ForwardPacket(EPacketReceiver::HouseEditResult, type, packet);
  }
  return true;
}

// The two codes that show text 1 are kept: the data decides what it says.
bool OnHouseResult(uint16_t, Kt::Stream& packet) {
  int32_t code = 0;
  packet.Pop(code);
  // The last argument, 0, is the answer for a code outside the table, and such a code shows
  // nothing.
  const int32_t textNo = TextOfResultCode(kHouseResultTexts, code, 0);
  if (textNo != 0) AddWarnDataTT(textNo, false);
  return true;
}

bool OnExtendSlot(uint16_t, Kt::Stream& packet) {
  uint8_t value = 0;
  packet.Pop(value);
  // The script and the client state both get the value from the packet; the script is told even
  // when the state port is missing.
  CallScript("SetLockedExtendSlot", static_cast<int32_t>(value));
  if (IClientStatePort* state = Ports().clientState) state->SetEnableExtendSlot(value);
  return true;
}

bool OnResultWarning(uint16_t, Kt::Stream& packet) {
  int32_t code = 0;
  packet.Pop(code);
  ShowResultWarning(code);
  return true;
}

}  // namespace

bool RegisterClientStateCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {50409}, OnPlayTimeStatus);
  // The registration runs before ok is looked at, so a refusal is remembered without skipping the
  // types that follow.
  ok = RegisterPacketCases(router, {19412}, OnPlayTimeDefs) && ok;
  ok = RegisterPacketCases(router, {19413}, OnPlayTimeCounters) && ok;
  // Four types share this case; the type is forwarded so that the house's receiver can tell them
  // apart.
  ok = RegisterPacketCases(router, {17232, 17234, 17270, 17272}, OnHouseEditResult) && ok;
  ok = RegisterPacketCases(router, {17280}, OnHouseResult) && ok;
  ok = RegisterPacketCases(router, {21214}, OnExtendSlot) && ok;
  ok = RegisterPacketCases(router, {21221}, OnResultWarning) && ok;
  ok = RegisterPacketCases(router, {50020}, ForwardCase<EPacketReceiver::ActiveStatus>) && ok;
  return ok;
}
