/*
 * Plays one round of herb gathering for each session. A request is read, checked for skill and
 * spot, then checked against the sessions that have already picked. An accepted one sends the
 * start at once and queues the result, the spent spot and the expertness rise with the gathering
 * time as their delay. Two sets keyed by session hold the progress, and the leave callback clears
 * both.
 */
#include "tools/testserver/Gathering.h"

#include <cstdint>
#include <string>
#include <utility>

#include "tools/testserver/DemoJobSkills.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr const char* kHerbSpot = "trg_herbs";
constexpr int32_t kHerbItem = 30801;
constexpr int32_t kHerbKind = 1;
constexpr int32_t kGatherMs = 3000;
// The longest spot name taken.
constexpr uint32_t kMaxSpotName = 64;

// The spot's name, then its state: the item it yields, the kind, on or
// off, marked, and three values the client does not read.
void PushSpot(Kt::Stream& packet, bool on) {
  packet.Push(std::string(kHerbSpot));
  packet.Push(kHerbItem);
  packet.Push(kHerbKind);
  // The conditional yields an int, so the cast is what keeps this flag one byte wide.
  packet.Push(static_cast<uint8_t>(on ? 1 : 0));
  packet.Push(uint8_t{1});
  for (int value = 0; value < 3; ++value) packet.Push(int32_t{0});
}

bool ReadSpotName(Kt::Stream& body, std::string& name) {
  uint32_t count = 0;
  // The count comes from the client, so it is held to 64 and to the bytes left before the string
  // is sized by it. A count of 0 is read as an empty name, which the handler then refuses as no
  // gathering spot.
  if (!ReadClientValue(body, count) || count > kMaxSpotName || count > body.RemainSize()) return false;
  name.resize(count);
  return count == 0 || body.Pop(&name[0], count);
}

}  // namespace

void Gathering::Register(WorldPacketTable& table) {
  table.Add(kGatherRequest, [this](WorldStep& step, Kt::Stream& body) { return OnGatherRequest(step, body); });
  // Without this a session GUID would stay marked as having picked the herbs after it has left.
  table.AddLeave([this](const Kt::GUID& session) {
    m_kTold.erase(session);
    m_kPicked.erase(session);
  });
}

WorldAnswer Gathering::OnGatherRequest(WorldStep& step, Kt::Stream& body) {
  int32_t skill = 0;
  std::string spot;
  if (!ReadClientValue(body, skill) || !ReadSpotName(body, spot) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (skill != Gathering::kHerbSkill || spot != kHerbSpot) {
    step.Log("gathering refused: skill " + std::to_string(skill) + " at \"" + spot + "\" is no gathering here");
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  if (m_kPicked.count(session) != 0) {
    step.Log("gathering refused: the herbs are picked");
    return WorldAnswer::Taken;
  }
  // insert reports whether the session was new to the set, so one call both tests and marks it.
  const bool first = m_kTold.insert(session).second;
  if (first) {
    Kt::Stream list(kJobSkillSpotList);
    list.Push(uint32_t{1});
    PushSpot(list, true);
    step.Send(std::move(list));
  }
  Kt::Stream start(kJobSkillGather);
  start.Push(uint8_t{1});
  start.Push(Gathering::kHerbSkill);
  start.Push(std::string(kHerbSpot));
  start.Push(kGatherMs);
  step.Send(std::move(start));
  // Sent after the start, whereas the spot list goes before it; both belong to the session's first
  // gathering.
  if (first) step.Send(m_kEventQuest.State(session));
  Kt::Stream result(kJobSkillGatherResult);
  result.Push(uint8_t{1});
  result.Push(uint8_t{1});
  // The three sends from here share one delay of 3000 ms, so they are due together when the
  // gathering ends.
  step.Send(std::move(result), kGatherMs);
  Kt::Stream spent(kJobSkillSpot);
  PushSpot(spent, false);
  step.Send(std::move(spent), kGatherMs);
  step.Send(MakeItemChange(step.character.guid, {DemoJobSkills::ExpertnessRise(kHerbSkill, DemoJobSkills::kHerbRise)}),
            kGatherMs);
  // Marked at once and not after the delay, so a second request during the 3000 ms is already
  // refused.
  m_kPicked.insert(session);
  step.Log(std::string(first ? "spot list (20001), " : "") + "gathering the herbs for " + std::to_string(kGatherMs) +
           " ms (20003)" + (first ? ", the event quest's state (17401)" : "") +
           ", then a success (20004) and the herbs picked (20002), the herb expertness raised (12348)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
