#include "tools/testserver/DemoMissionResult.h"

#include "rules/items/QdBase_Item.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The result kind of a cleared mission: the screen hands over to the next
// map move, offering no retry.
constexpr int32_t kCleared = 1;
constexpr int32_t kClearTimeMs = 83000;
constexpr int32_t kBonusExpValue = 5;
constexpr int32_t kExpTargetValue = 7;

template <size_t N>
void PushValues(Kt::Stream& packet, const int32_t (&values)[N]) {
  for (int32_t value : values) packet.Push(value);
}

}  // namespace

DemoMissionResult::DemoMissionResult(const DemoResultFile& file) : m_kFile(file) {}

void DemoMissionResult::Register(WorldPacketTable& table) {
  table.Add(kResultClosed, [this](WorldStep& step, Kt::Stream&) { return OnClosed(step); });
  table.Add(kMissionRestart, [this](WorldStep& step, Kt::Stream& body) { return OnRestart(step, body); });
  table.Add(kBonusShown, [](WorldStep& step, Kt::Stream& body) { return OnBonusShown(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kBossClosed.erase(session); });
}

// Only noted: the boss result's module serves the close.
WorldAnswer DemoMissionResult::OnClosed(WorldStep& step) {
  const auto asked = m_kBossClosed.find(step.key.SessionGuid);
  if (asked != m_kBossClosed.end()) asked->second = true;
  return WorldAnswer::NotTaken;
}

// Before a closed boss result the boss result's module serves the request.
WorldAnswer DemoMissionResult::OnRestart(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::NotTaken;
  const auto closed = m_kBossClosed.find(step.key.SessionGuid);
  if (closed == m_kBossClosed.end() || !closed->second) {
    m_kBossClosed.emplace(step.key.SessionGuid, false);
    return WorldAnswer::NotTaken;
  }
  m_kBossClosed.erase(closed);
  step.Send(MissionResult(step.character));
  step.Log("mission restart: the mission result (13411)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoMissionResult::OnBonusShown(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("the mission result's bonus display ended");
  return WorldAnswer::Taken;
}

Kt::Stream DemoMissionResult::MissionResult(const DemoCharacter& player) const {
  Kt::Stream packet(kMissionResult);
  packet.Push(kFullResult);
  // The stage, the mission and its level range, the kind, an unused value,
  // the clear time and no extra reward item.
  PushValues(packet, {1, 0, 0, kCleared, 0, kClearTimeMs, 0});
  packet.Push(uint32_t{1});
  packet.Push(player.guid);
  packet.Push(player.level);
  packet.Push(uint8_t{0});
  packet.Push(player.name);
  packet.Push(static_cast<int64_t>(m_kFile.experience));
  packet.Push(uint8_t{1});  // the first grade, unranked (position 0)
  QdBase_Item reward;
  reward.SetItemNo(m_kFile.bonusItem);
  reward.SetCount(1);
  packet.Push(uint32_t{1});
  reward.WriteToPacket(packet);
  packet.Push(kRewardGroup);
  packet.Push(int32_t{0});
  int32_t first[8] = {};
  first[kBonusExpValue] = m_kFile.clearExperience;
  first[kExpTargetValue] = m_kFile.clearExperience;
  PushValues(packet, first);
  PushValues(packet, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  packet.Push(Kt::GUID());  // no ranking record
  packet.Push(int16_t{0});
  packet.Push(uint8_t{0});  // no memo
  packet.Push(int32_t{0});  // the mission type
  PushValues(packet, {m_kFile.normal, m_kFile.strength});
  PushValues(packet, {m_kFile.crack, 0, 0, 0});
  // The second pair, the coins, the restart flag, the tail and the points.
  PushValues(packet, {0, 0, 0, 0, 0, 0, 0});
  packet.Push(uint32_t{0});  // no ranking entries
  return packet;
}

}  // namespace testserver
