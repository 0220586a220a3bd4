// World, quests, missions and content windows: the house, the event quest,
// world events and triggers, server script calls, the weather, the realm
// quests, dungeon party lists, party commands and the boss result.
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchLog.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/IWorldEventPort.h"
#include "client/net/records/SPartyListInfo.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "client/net/state/LocalPlayer.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/events/QdWEClientObjectState.h"
#include "rules/events/WorldEventRecords.h"
#include "rules/units/CUnit.h"

namespace {

// Request types that OnPartyCommand sends back to the server.
constexpr uint16_t kPartyLeave = 15007;
constexpr uint16_t kPartyKick = 15023;
// Ground attribute the current ground must have before OnBossResult reads anything from its
// packet.
constexpr uint32_t kBossResultGround = 0xC;

// Only a value of 0 removes the home object; with any other value the packet is read and nothing
// changes.
bool OnHouseRelease(uint16_t, Kt::Stream& packet) {
  IDispatchWorld* world = CurrentWorld();
  if (world == nullptr) return true;
  uint32_t value = 0;
  packet.Pop(value);
  if (value == 0) world->RemoveHomeObject();
  return true;
}

// A missing flag reads 0; a state the packet does not hold whole is
// dropped: the windows stay as the state held before left them.
bool OnEventQuestState(uint16_t, Kt::Stream& packet) {
  uint8_t flag = 0;
  packet.Pop(flag);
  IStateWindowPort* windows = Ports().windows;
  if (windows == nullptr) return true;
  // A nonzero flag ends the event quest display: the state is reset, both windows close, and
  // nothing after the flag is read.
  if (flag != 0) {
    windows->EventQuestReset();
    windows->EventQuestCloseMain();
    windows->EventQuestCloseResult();
    return true;
  }
  // Sampled before EventQuestReadState, which may change the active state. The start display then
  // appears only on the step from inactive to active, not on each later state packet.
  const bool wasActive = windows->EventQuestIsActive();
  if (!windows->EventQuestReadState(packet)) return true;
  windows->EventQuestRefreshWindow();
  if (!wasActive) windows->EventQuestShowStart();
  windows->EventQuestUpdateTimer();
  return true;
}

// Each port is tested on its own, so a missing quest port or player actor skips only its own step
// and EventQuestFinish still runs.
bool OnEventQuestComplete(uint16_t, Kt::Stream&) {
  if (IQuestPort* quest = Ports().quest) quest->ShowQuestComplete({TTW(450223), TTW(450224)});
  IDispatchRegistry* registry = Ports().registry;
  if (IDispatchActor* actor = registry != nullptr ? registry->GetPlayerActor() : nullptr) {
    actor->AttachToSound("QUEST_Complete2", 0.0f, 80.0f, 180.0f);
  }
  if (IStateWindowPort* windows = Ports().windows) windows->EventQuestFinish();
  return true;
}

// The record is read from the packet first and then handed over whole; without a world event port
// it is dropped, not kept for later.
bool OnWorldObjectState(uint16_t, Kt::Stream& packet) {
  QdWEClientObjectState state;
  state.ReadFromPacket(packet);
  if (IWorldEventPort* events = Ports().worldEvents) events->ApplyObjectState(state);
  return true;
}

bool OnWorldEventState(uint16_t, Kt::Stream& packet) {
  SWorldEventState state;
  state.ReadFromPacket(packet);
  if (IWorldEventPort* events = Ports().worldEvents) events->ApplyEventState(state);
  return true;
}

// The trigger's ID comes first in the packet, then the enable byte, which is passed on as it was
// read.
bool OnTriggerEnable(uint16_t, Kt::Stream& packet) {
  std::string triggerId;
  uint8_t enable = 0;
  packet.Pop(triggerId);
  packet.Pop(enable);
  if (IDispatchWorld* world = CurrentWorld()) world->SetTriggerEnable(triggerId, enable);
  return true;
}

// The name of an argument-less call, "Name" or "Name()"; empty for any
// other text.
std::string ServerCallName(const std::string& text) {
  std::string name = text;
  // "Name()" has 6 characters and is cut to 4, giving "Name". A bare "()" fails the size test,
  // keeps its brackets and is turned down by the loop below.
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "()") == 0) name.resize(name.size() - 2);
  // Only ASCII letters, digits and underscores pass, so "Open(1)", "a.b" and "a b" all give an
  // empty name.
  for (char c : name) {
    const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!word) return std::string();
  }
  return name;
}

// Server text never runs as script code: a name (or a call of it without
// arguments) calls that global function without arguments; any other text
// is refused.
bool OnServerScript(uint16_t, Kt::Stream& packet) {
  std::string text;
  packet.Pop(text);
  // Empty text ends here without a log line; further down, an empty name can then only mean
  // refused text.
  if (text.empty()) return true;
  const std::string name = ServerCallName(text);
  if (name.empty()) {
    // The text is passed as an argument to %s, so percent signs in it are not taken as format
    // codes.
    DispatchDebugLine("[HandlePacket] server script text refused: %s\n", text.c_str());
    return true;
  }
  CallScript(name.c_str());
  return true;
}

bool OnWeather(uint16_t, Kt::Stream& packet) {
  uint32_t flags = 0;
  packet.Pop(flags);
  if (IDispatchWorld* world = CurrentWorld()) world->ApplyWeatherFlags(flags, false);
  return true;
}

// Both types carry the same record, and only the type decides where it goes: 19506 to the info
// call, 19507 to the status call. Another type registered for this handler would also take the
// status branch.
bool OnRealmQuest(uint16_t type, Kt::Stream& packet) {
  const SRealmQuestInfo info(packet);
  IQuestPort* quest = Ports().quest;
  if (quest == nullptr) return true;
  if (type == 19506) {
    quest->RecvRealmQuestInfo(info);
  } else {
    quest->RecvRealmQuestStatus(info);
  }
  return true;
}

// The packet order is value, text, time, while the port call takes the text first; the Pop calls
// must keep the packet's order.
bool OnRealmQuestTime(uint16_t, Kt::Stream& packet) {
  uint8_t value = 0;
  std::wstring text;
  uint32_t time = 0;
  packet.Pop(value);
  packet.Pop(text);
  packet.Pop(time);
  if (IQuestPort* quest = Ports().quest) quest->RecvRealmQuestTime(text, value, time);
  return true;
}

bool OnDungeonParties(uint16_t, Kt::Stream& packet) {
  Kt::GUID dungeon;
  uint32_t kind = 0;
  CONT_PARTY_LIST_MAP parties;
  packet.Pop(dungeon);
  packet.Pop(kind);
  // A list that cannot be read stops here, before either window is given a partly filled map.
  if (!ReadPartyListMap(packet, parties)) return true;
  IStateWindowPort* windows = Ports().windows;
  if (windows == nullptr) return true;
  // Kind 1 and kind 2 choose the window that takes the list; any other kind changes nothing.
  if (kind == 1) windows->SetDungeonPartyList(dungeon, parties);
  if (kind == 2) windows->SetConstellationPartyList(dungeon, parties);
  return true;
}

// Without a registry or a player unit the answer is false, so OnPartyCommand then carries on as
// for a player outside an expedition.
bool IsInExpedition() {
  IDispatchRegistry* registry = Ports().registry;
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  return player != nullptr && !player->GetExpeditionGuid().IsNull();
}

bool OnPartyCommand(uint16_t, Kt::Stream& packet) {
  std::wstring command;
  Kt::GUID member;
  uint8_t flag = 0;
  packet.Pop(command);
  packet.Pop(member);
  packet.Pop(flag);
  if (flag == 0) return true;
  // The one place where a handler defined here answers false. It comes after the flag test, so a
  // packet with flag 0 counts as handled even in an expedition.
  if (IsInExpedition()) return false;
  if (command == L"KICKOUT") {
    Kt::Stream request(kPartyKick);
    // The byte goes in ahead of the member's GUID; the order of the Push calls is the order of the
    // fields in the request.
    request.Push(uint8_t{3});
    request.Push(member);
    SendToServer(request);
  } else if (command == L"LEAVE") {
    // Leaving sends just the one byte and does not use the member GUID. A command other than these
    // two sends nothing.
    SendToServer(Kt::Stream(kPartyLeave, uint8_t{1}));
  }
  return true;
}

bool OnBossResult(uint16_t, Kt::Stream& packet) {
  IDispatchRegistry* registry = Ports().registry;
  IMissionPort* mission = Ports().mission;
  // Tested before the first Pop, so on any other ground the packet stays unread and still counts
  // as handled.
  if (registry == nullptr || mission == nullptr || !registry->IsGroundAttr(kBossResultGround)) return true;
  uint8_t kind = 0;
  packet.Pop(kind);
  if (kind == 1) {
    // The kind byte is already taken, so the mission port reads on from the field after it. The
    // flag is set only once that read has returned.
    mission->ReadBossResult(packet);
    mission->SetBossResultFlag(1);
  } else {
    // Every kind other than 1, including 0, asks for the mission result to close.
    mission->RequestMissionResultClose();
  }
  return true;
}

}  // namespace

// Ties the packet types to their handlers and returns true only if every registration succeeded.
bool RegisterWorldCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {17208}, OnHouseRelease);
  // The call stands to the left of "&& ok" so that it always runs. Written as "ok && Register...",
  // one failure would skip all the registrations after it.
  ok = RegisterPacketCases(router, {17401}, OnEventQuestState) && ok;
  ok = RegisterPacketCases(router, {17409}, OnEventQuestComplete) && ok;
  // Three types share one installed receiver instead of a handler here; ForwardPacket gives a
  // receiver the type so it can tell them apart.
  ok = RegisterPacketCases(router, {18101, 18102, 18103}, ForwardCase<R::SuperGroundBoss>) && ok;
  ok = RegisterPacketCases(router, {18502}, OnWorldObjectState) && ok;
  ok = RegisterPacketCases(router, {18503}, OnWorldEventState) && ok;
  ok = RegisterPacketCases(router, {18504}, OnTriggerEnable) && ok;
  ok = RegisterPacketCases(router, {18505}, OnServerScript) && ok;
  ok = RegisterPacketCases(router, {19503}, OnWeather) && ok;
  ok = RegisterPacketCases(router, {19506, 19507}, OnRealmQuest) && ok;
  ok = RegisterPacketCases(router, {19508}, OnRealmQuestTime) && ok;
  ok = RegisterPacketCases(router, {21252}, OnDungeonParties) && ok;
  ok = RegisterPacketCases(router, {21267}, OnPartyCommand) && ok;
  ok = RegisterPacketCases(router, {30100}, OnBossResult) && ok;
  ok = RegisterPacketCases(router, {30833}, ForwardCase<R::TriggerObjectInfo>) && ok;
  return ok;
}
