/*
 * Serves the constellation's party list, entry and join requests from constants, keeping no state
 * between them. Each handler reads its body in wire order and returns Malformed if it is short or
 * has bytes left; a well-formed request is Taken even where it is only logged. OnPartyList and
 * OnJoin share the kParties table. OnEnter hands a known dungeon on to SendRun, which queues the
 * whole run in one call and ends with DemoConstellationResult::SendResult.
 */
#include "tools/testserver/DemoConstellation.h"

#include <iterator>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/DemoConstellationResult.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// One row of the party list. The GUIDs stay text here, which keeps the table constexpr; they
// become Kt::GUID each time a row is written or compared.
struct ListedParty {
  int16_t channel;
  const char* party;
  const char* master;
  const wchar_t* masterName;
  int32_t masterClass;
  int32_t masterLevel;
  const wchar_t* name;
  uint8_t members;
  uint8_t maxMembers;
  int32_t options;  // bits 16 to 23: how the party shares its loot
  // Narrow text for the log, since name and masterName are wide.
  const char* logName;
};

// OnJoin finds a row by channel and master together, so that pair has to stay unique. The second
// row's options, 0x10000, put a 1 into bits 16 to 23; the first row's put 0 there. The log line in
// OnPartyList spells these rows out by hand and has to change with them.
constexpr ListedParty kParties[] = {
    {3, "C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E01", "C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E02", L"Tamsin", 2, 5,
     L"Quick stars", 1, 4, 0, "Quick stars of Tamsin"},
    {2, "C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E03", "C0E5A1D2-6B3F-4A7E-8D21-9F4B3C2A1E04", L"Morwen", 1, 4,
     L"Starfall run", 2, 4, 0x10000, "Starfall run of Morwen"},
};

// The dungeon's missions: number, text, type (2: the leader alive, 3: a
// monster killed), value.
struct RunMission {
  int32_t number;
  int32_t text;
  int32_t type;
};
constexpr RunMission kDungeonMission = {1, 901710, 2};
constexpr RunMission kNormalMission = {2, 901711, 3};
constexpr uint8_t kOpen = 0;
constexpr uint8_t kAccomplished = 1;

// One open mission of a list: the state, three bytes of padding, the mission.
void WriteMissionList(const RunMission& mission, Kt::Stream& packet) {
  // The count of missions in the list: exactly one record follows.
  packet.Push(uint32_t{1});
  packet.Push(kOpen);
  for (int i = 0; i < 3; ++i) packet.Push(uint8_t{0});
  packet.Push(mission.number);
  packet.Push(mission.text);
  packet.Push(mission.type);
  packet.Push(int32_t{0});
}

// The order of the pushes is the order on the wire. The channel is not part of this record:
// OnPartyList writes it ahead of each party.
void WriteParty(const ListedParty& party, Kt::Stream& packet) {
  packet.Push(Kt::GUID(std::string(party.party)));
  packet.Push(Kt::GUID(std::string(party.master)));
  packet.Push(std::wstring(party.masterName));
  packet.Push(party.masterClass);
  packet.Push(party.masterLevel);
  packet.Push(DemoConstellation::kMapNo);
  packet.Push(std::wstring(party.name));
  packet.Push(std::wstring());  // no comment
  packet.Push(party.members);
  packet.Push(party.maxMembers);
  packet.Push(party.options);
  packet.Push(uint8_t{0});  // not hidden
  packet.Push(int32_t{0});
  packet.Push(DemoConstellation::kPosition);
  packet.Push(DemoConstellation::kDifficulty);
}

}  // namespace

void DemoConstellation::Register(WorldPacketTable& table) {
  table.Add(kConstellationPartyListAsk, [this](WorldStep& step, Kt::Stream& body) { return OnPartyList(step, body); });
  table.Add(kConstellationEnter, [this](WorldStep& step, Kt::Stream& body) { return OnEnter(step, body); });
  table.Add(kConstellationPartyJoin, [this](WorldStep& step, Kt::Stream& body) { return OnJoin(step, body); });
}

WorldAnswer DemoConstellation::OnPartyList(WorldStep& step, Kt::Stream& body) const {
  Kt::GUID request;
  int32_t kind = 0;
  if (!ReadClientValue(body, request) || !ReadClientValue(body, kind) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // Another kind is still a well-formed request, so it is Taken and logged, with no answer sent.
  if (kind != kPartyListKind) {
    step.Log("party list of kind " + std::to_string(kind) + " refused: only the constellation's is listed");
    return WorldAnswer::Taken;
  }
  Kt::Stream list(kDungeonPartyList);
  list.Push(request);
  list.Push(kind);
  // The count comes from the table, so it always agrees with the loop below when a row is added.
  list.Push(static_cast<uint32_t>(std::size(kParties)));
  for (const ListedParty& party : kParties) {
    list.Push(party.channel);
    list.Push(uint32_t{1});
    WriteParty(party, list);
  }
  step.Send(std::move(list));
  step.Log("the constellation's parties listed: Quick stars on channel 3, Starfall run on channel 2 (21252)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoConstellation::OnEnter(WorldStep& step, Kt::Stream& body) const {
  int32_t position = 0;
  int32_t difficulty = 0;
  uint8_t entranceItem = 0;
  // The entrance item is a flag, so a byte above 1 counts as malformed. Position and difficulty
  // may hold any value at this point and are judged below.
  if (!ReadClientValue(body, position) || !ReadClientValue(body, difficulty) || !ReadClientValue(body, entranceItem) ||
      !AtBodyEnd(body) || entranceItem > 1) {
    return WorldAnswer::Malformed;
  }
  const bool known = position == kPosition && difficulty == kDifficulty;
  Kt::Stream answer(kConstellationEntered);
  // Position 1 with difficulty 2, for example, is answered with 0x8000, bit 15 alone. The asked
  // position and difficulty are echoed in either case.
  answer.Push(known ? int32_t{0} : kNoData);
  answer.Push(kMapNo);
  answer.Push(position);
  answer.Push(difficulty);
  step.Send(std::move(answer));
  // Called after the answer is sent, so the entry's result goes ahead of the missions.
  if (known) SendRun(step);
  const std::string dungeon = "position " + std::to_string(position) + ", difficulty " + std::to_string(difficulty);
  step.Log(known ? "the player enters the constellation dungeon at " + dungeon + " (16602)"
                 : "the constellation has no dungeon at " + dungeon + " (16602)");
  return WorldAnswer::Taken;
}

// Queues the run at once instead of keeping a timer or a stage. The delays all count from this
// call, not from one another: the missions go without delay, then come the steps at 1500, 3000 and
// 4500. They have to keep rising for the run to play in order.
void DemoConstellation::SendRun(WorldStep& step) {
  Kt::Stream missions(kConstellationMissions);
  missions.Push(uint8_t{0});  // no boss list
  WriteMissionList(kDungeonMission, missions);
  WriteMissionList(kNormalMission, missions);
  // The key: no ground GUID, the map, four values the client passes back.
  missions.Push(Kt::GUID());
  missions.Push(kMapNo);
  for (int i = 0; i < 4; ++i) missions.Push(int32_t{0});
  step.Send(std::move(missions));
  Kt::Stream done(kConstellationMissionState);
  done.Push(std::wstring(L"DUNGEON_MISSION"));
  // The state refers to the mission by number, so this has to be the number listed in the missions
  // packet above.
  done.Push(kDungeonMission.number);
  done.Push(kAccomplished);
  step.Send(std::move(done), kMissionDoneAt);
  step.Send(Kt::Stream(kConstellationCleared), kClearedAt);
  DemoConstellationResult::SendResult(step, kResultAt);
}

WorldAnswer DemoConstellation::OnJoin(WorldStep& step, Kt::Stream& body) const {
  int16_t channel = 0;
  Kt::GUID master;
  if (!ReadClientValue(body, channel) || !ReadClientValue(body, master) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  for (const ListedParty& party : kParties) {
    // Both have to match: the right master on the wrong channel falls through to the log line
    // below.
    if (party.channel != channel || Kt::GUID(std::string(party.master)) != master) continue;
    step.Log(std::string("the player asks to join ") + party.logName + " on channel " + std::to_string(channel));
    return WorldAnswer::Taken;
  }
  step.Log("no listed party of that master on channel " + std::to_string(channel));
  return WorldAnswer::Taken;
}

}  // namespace testserver
