/*
 * Handles the guild's emporia from the client's side: joining it, giving it up, keeping its
 * functions and timing the join for the start of a battle. The guild manager's emporia info
 * supplies the key, the join values and the battle time. The timed join runs through the script
 * engine, so it needs the registration below to have been made.
 */
#include "client/features/pvp/EmporiaGuildScripts.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/lwWString.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint16_t PT_C_N_REQ_JOIN_EMPORIA = 30812;
constexpr uint8_t kGiveUpCommand = 28;
constexpr int32_t kInPartyText = 19013;
constexpr int32_t kInputLockedText = 400858;
constexpr int32_t kWarnLevel = 1;
// The calculator keeping an emporia function, for at most ten weeks.
constexpr int32_t kKeepFunctionKind = 6;
constexpr int32_t kKeepFunctionMax = 10;
constexpr int64_t kClockTicksPerSecond = 10000000;
constexpr int64_t kJoinAhead = 4;
constexpr float kJoinSoon = 0.1f;
constexpr uint8_t kSystemLog = 11;

const SGuildEmporiaInfo& Emporia() { return QdClientGuildMgr::Instance().GetEmporiaInfo(); }

// The grounds the guild's key lets it enter from: its own emporia (35) with
// key 1, and the emporia battle ground (65) or any even ground with keys 1,
// 4 and 5.
bool KeyFitsGround(uint8_t key, int32_t ground) {
  // Ground 35 is odd and would fail the even test, so key 1 needs this line of its own; keys 4 and
  // 5 are refused there.
  if (key == 1 && ground == 35) return true;
  return (key == 1 || key == 4 || key == 5) && (ground == 65 || (ground & 1) == 0);
}

uint8_t LuaGetMyEmporiaKey() { return Emporia().state; }

bool LuaIsHaveEmporiaFunc(int16_t number) {
  return QdEmporiaStateUI::Instance().HaveEmporiaFunction(static_cast<uint16_t>(number));
}

void LuaKeepEmporiaFunc(int16_t number) {
  tagCalculatorInfo info;
  info.iKind = kKeepFunctionKind;
  info.iExtra = number;
  info.iCount = kKeepFunctionMax;
  // This only opens the calculator with the function's number attached; no request is built here.
  CallCalculator(info);
}

int32_t LuaGetEmporiaChallengeLimitCost() { return QdEmporiaStateUI::Instance().GetChallengeLimitCost(); }

void LuaNoticeEmporiaBattleRemainTime(lwWString text) {
  // The text goes to the chat log as a system line, apart from the notice posted next.
  AddChatLine(kSystemLog, text.GetWString());
  MToMEmporiaNotice::PostEmporiaBattleRemainTime(false);
}

}  // namespace

// Returns true once the request has been sent, which does not mean that the join was granted. A
// party or an input lock is explained to the player by a warning, while a key that does not fit
// the ground fails silently.
bool ReqJoinEmporia() {
  if (PartyChecks::IsInParty()) {
    AddWarnData(TTW(kInPartyText), kWarnLevel, false);
    return false;
  }
  const QdWorld* world = QdWorld::GetWorld();
  const int32_t ground = world != nullptr ? world->GetAttr() : 0;
  const SGuildEmporiaInfo& emporia = Emporia();
  if (!KeyFitsGround(emporia.state, ground)) return false;
  if (QdPilotMan::Get().IsInputLocked()) {
    AddWarnData(TTW(kInputLockedText), kWarnLevel, false);
    return false;
  }
  Kt::Stream request(PT_C_N_REQ_JOIN_EMPORIA);
  // The order of the two values is the packet's layout and must not be swapped.
  request.Push(emporia.emporia);
  request.Push(emporia.joinValue);
  client::SendPacket(request);
  return true;
}

void ReqFollowEmporiaStartJoin() {
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  int64_t ticks = 0;
  // A battle time far off either way saturates rather than overflow.
  if (__builtin_sub_overflow(Emporia().battleTime, now, &ticks)) ticks = Emporia().battleTime > now ? INT64_MAX : INT64_MIN;
  // The join is timed four seconds before the battle: with 30 seconds to go it waits 26. With 2 to
  // go the result is -2, so it runs after a tenth of a second, as it also does when the battle
  // time has passed.
  const int64_t delay = ticks / kClockTicksPerSecond - kJoinAhead;
  const float seconds = delay < 0 ? kJoinSoon : static_cast<float>(delay);
  tagTimerEvent timer;
  // Run as script text, so a script that redefines the join is asked.
  timer.Set(seconds, "Req_JoinEmporia()", 1);
  QdEventTimer::Instance().AddTimer("EVENT_EMPORIA_START_JOIN", timer, false);
}

void EmporiaGiveUp() {
  Kt::Stream request(QdClientGuildMgr::PT_GUILD_COMMAND, kGiveUpCommand);
  // The braces fix the type at one byte; a bare 1 would be an int.
  request.Push(uint8_t{1});
  client::SendPacket(request);
}

void RegisterEmporiaGuildScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "GetMyEmporiaKey", &LuaGetMyEmporiaKey);
  // The start timer calls the join by this very name in its script text, so the two must be
  // changed together.
  def(L, "Req_JoinEmporia", &ReqJoinEmporia);
  def(L, "Req_FollowEmporiaStartJoin", &ReqFollowEmporiaStartJoin);
  def(L, "EmporiaGiveUp", &EmporiaGiveUp);
  def(L, "IsHaveEmporiaFunc", &LuaIsHaveEmporiaFunc);
  def(L, "KeepEmporiaFunc", &LuaKeepEmporiaFunc);
  def(L, "GetEmporiaChallengeLimitCost", &LuaGetEmporiaChallengeLimitCost);
  def(L, "NoticeEmporiaBattleRemainTime", &LuaNoticeEmporiaBattleRemainTime);
}
