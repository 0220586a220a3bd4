/*
 * Runs one defence per session, held in a map keyed by session GUID. Entering creates or resets
 * the entry, installing a guardian and learning a skill spend its points, and the leave handler
 * erases it. Both spending requests go through Running first, so they are refused until the
 * session has entered the mission. A body that does not parse gives Malformed; a well-formed
 * request that breaks a rule is logged and still counts as Taken, with nothing sent.
 */
#include "tools/testserver/DemoMission.h"

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kDefenceKind = 5;
constexpr uint8_t kNewLevel = 3;
constexpr int32_t kLevel = 1;
constexpr int32_t kFirstStage = 1;
constexpr int32_t kMaxEntryLevel = 99;

// The demo map's install points: Guardian_00 to Guardian_99.
bool IsInstallPoint(const std::wstring& point) {
  const std::wstring prefix = L"Guardian_";
  // The size test comes first, so the two digit lookups stay in range. "Guardian_07" has 9 + 2 =
  // 11 characters and passes; "Guardian_7" fails on its size.
  return point.size() == prefix.size() + 2 && point.compare(0, prefix.size(), prefix) == 0 &&
         point[prefix.size()] >= L'0' && point[prefix.size()] <= L'9' && point[prefix.size() + 1] >= L'0' &&
         point[prefix.size() + 1] <= L'9';
}

}  // namespace

// The handlers capture this object, so it has to outlive the table's use of them.
void DemoMission::Register(WorldPacketTable& table) {
  table.Add(kMissionInfoAsk, [this](WorldStep& step, Kt::Stream& body) { return OnInformation(step, body); });
  table.Add(kMissionEnter, [this](WorldStep& step, Kt::Stream& body) { return OnEnter(step, body); });
  table.Add(kInstallGuardian, [this](WorldStep& step, Kt::Stream& body) { return OnInstall(step, body); });
  table.Add(kLearnDefenceSkill, [this](WorldStep& step, Kt::Stream& body) { return OnLearnSkill(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kDefences.erase(session); });
}

// Reads and changes no defence, so it can be asked before entry or during a running defence with
// the same answer.
WorldAnswer DemoMission::OnInformation(WorldStep& step, Kt::Stream& body) const {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  Kt::Stream info(kMissionInfo);
  const uint8_t record[12] = {};
  info.Push(record, sizeof(record));
  info.Push(kMission);
  info.Push(int32_t{1});  // the entry key
  const uint8_t levels[6] = {kNewLevel, 0, 0, 0, 0, 0};
  info.Push(levels, sizeof(levels));
  info.Push(uint8_t{0});  // progress
  info.Push(kDefenceKind);
  // One zero count for each of four empty lists; the packet has no field names, so the number and
  // order of these pushes are part of its layout.
  for (int lists = 0; lists < 4; ++lists) info.Push(uint32_t{0});  // quests of levels 7, 6 and the hints
  info.Push(int32_t{1});
  info.Push(kMaxEntryLevel);
  info.Push(uint32_t{0});  // items of level 6
  info.Push(int32_t{0});   // no event mission
  info.Push(uint32_t{0});  // scenario entries
  info.Push(uint32_t{0});  // required items
  step.Send(std::move(info));
  step.Log("mission information: mission " + std::to_string(kMission) + ", a defence (13435)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoMission::OnEnter(WorldStep& step, Kt::Stream& body) {
  int32_t mission = 0;
  int32_t level = 0;
  if (!ReadClientValue(body, mission) || !ReadClientValue(body, level) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (mission != kMission || level != kLevel) {
    step.Log("entry to mission " + std::to_string(mission) + " level " + std::to_string(level) +
             " refused: no such mission");
    return WorldAnswer::Taken;
  }
  // Finds the session's entry or makes one. The reference stays valid through the sends below,
  // since map entries do not move.
  Defence& defence = m_kDefences[step.key.SessionGuid];
  // A second entry starts over: earlier guardians are dropped and the points go back to 100.
  defence = Defence{kStartPoints, {}};
  Kt::Stream start(kDefenceStart);
  start.Push(mission);
  start.Push(level);
  start.Push(kFirstStage);
  start.Push(int32_t{0});
  start.Push(uint8_t{0});
  start.Push(false);
  start.Push(int32_t{0});
  step.Send(std::move(start));
  step.Send(Points(defence));
  step.Log("mission " + std::to_string(mission) + " entered on the demo map: stage " +
           std::to_string(kFirstStage) + ", " + std::to_string(defence.points) + " points (13470, 13495)");
  // Reached only for an accepted entry, after the start and the points were sent.
  m_kMachine.Start(step);
  return WorldAnswer::Taken;
}

WorldAnswer DemoMission::OnInstall(WorldStep& step, Kt::Stream& body) {
  int32_t key = 0;
  std::wstring point;
  if (!ReadClientValue(body, key) || !ReadClientText(body, point) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  Defence* defence = Running(step);
  if (defence == nullptr) return WorldAnswer::Taken;
  const std::string what = "guardian " + std::to_string(key) + " at " + MB(point);
  // The first failing test gives the reason, so a wrong key is reported even when the point is
  // taken too. The cost test also keeps the points from going negative: with no skills learned,
  // three installs take 100 to 70, 40 and 10, and a fourth is refused because 10 is below 30.
  const char* refusal = key != kGuardianKey                    ? "no such guardian"
                        : !IsInstallPoint(point)               ? "no such install point"
                        : defence->guardians.count(point) != 0 ? "the point is taken"
                        : defence->points < kInstallCost       ? "too few points"
                                                               : nullptr;
  if (refusal != nullptr) {
    step.Log(what + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  const int32_t before = defence->points;
  defence->points -= kInstallCost;
  // Each install gets a fresh unit GUID; the client has to send it back to learn a skill for this
  // guardian.
  defence->guardians[point] = Guardian{key, Kt::GUID::Create()};
  // Built after the new entry is stored, so the list already includes it.
  step.Send(GuardianList(step, *defence));
  step.Send(Points(*defence));
  step.Log(what + " installed: points " + std::to_string(before) + " -> " + std::to_string(defence->points) +
           " (13498, 13495)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoMission::OnLearnSkill(WorldStep& step, Kt::Stream& body) {
  int32_t key = 0;
  int32_t skill = 0;
  Kt::GUID unit;
  if (!ReadClientValue(body, key) || !ReadClientValue(body, skill) || !ReadClientValue(body, unit) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // The pointer refers into the session map and holds only while the entry exists; nothing in this
  // handler erases it.
  Defence* defence = Running(step);
  if (defence == nullptr) return WorldAnswer::Taken;
  std::wstring point;
  // Guardians are keyed by install point, while the request names a unit, so the entries are
  // searched. Unit and key must both match. An empty point afterwards means no match, as stored
  // points have passed IsInstallPoint and are never empty.
  for (const auto& [at, guardian] : defence->guardians) {
    if (guardian.unit == unit && guardian.key == key) point = at;
  }
  const std::string what = "skill " + std::to_string(skill) + " of guardian " + std::to_string(key) + " at " +
                           (point.empty() ? std::string("no install point") : MB(point));
  const char* refusal = skill != kGuardianSkill            ? "no such skill"
                        : point.empty()                    ? "no such guardian installed"
                        : defence->points < kSkillCost     ? "too few points"
                                                           : nullptr;
  if (refusal != nullptr) {
    step.Log(what + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  // Taken before the deduction so the log can show both figures: after one install, a first skill
  // goes from 70 to 50.
  const int32_t before = defence->points;
  defence->points -= kSkillCost;
  Kt::Stream learned(kDefenceSkillList);
  learned.Push(uint32_t{1});
  learned.Push(kTeam);
  learned.Push(uint32_t{1});
  learned.Push(skill);
  step.Send(std::move(learned));
  step.Send(Points(*defence));
  step.Log(what + " learned: points " + std::to_string(before) + " -> " + std::to_string(defence->points) +
           " (13502, 13495)");
  return WorldAnswer::Taken;
}

DemoMission::Defence* DemoMission::Running(WorldStep& step) {
  // Looks up without inserting; operator[] here would create a defence with 0 points for a session
  // that never entered.
  const auto found = m_kDefences.find(step.key.SessionGuid);
  if (found != m_kDefences.end()) return &found->second;
  step.Log("refused: no mission entered");
  return nullptr;
}

// The team's points only: a gain of 0 writes no chat line.
Kt::Stream DemoMission::Points(const Defence& defence) {
  Kt::Stream points(kDefencePoint);
  points.Push(kTeam);
  points.Push(int32_t{0});
  points.Push(int32_t{0});
  points.Push(uint8_t{0});
  points.Push(uint32_t{1});
  points.Push(kTeam);
  points.Push(defence.points);
  return points;
}

// Sends the whole list each time, not just the change. The count goes before the entries, which
// follow in the map's order, sorted by install point.
Kt::Stream DemoMission::GuardianList(const WorldStep& step, const Defence& defence) {
  Kt::Stream list(kGuardianList);
  list.Push(step.character.guid);
  list.Push(static_cast<uint32_t>(defence.guardians.size()));
  for (const auto& [point, guardian] : defence.guardians) {
    list.Push(point);
    list.Push(guardian.key);
    list.Push(guardian.unit);
  }
  return list;
}

}  // namespace testserver
