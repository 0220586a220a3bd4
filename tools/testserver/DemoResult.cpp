/*
 * Plays the end of a mission for each session, with m_kPicked as the state the handlers share: no
 * entry means no result, false a result waiting for its cube, true a cube already picked.
 * OnRestart creates the entry, OnPick flips it, and OnClosed, OnNextMapMove or the session's
 * leaving erases it. A request out of turn is logged and still answered Taken; only a body that
 * does not parse is Malformed.
 */
#include "tools/testserver/DemoResult.h"

#include <utility>

#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// One fixed identity for both the result's member record and the pick notice, so that the two name
// the same member.
Kt::GUID CompanionGuid() { return Kt::GUID(L"6A1D0E00-0000-4000-8000-0000000000C1"); }

}  // namespace

// The result file is copied and the lookup moved in, but the monster, the levels and the quests
// are held by pointer or reference and must outlive this object.
DemoResult::DemoResult(const DemoResultFile& file, const DemoMonster* monster, const std::vector<DemoLevel>& levels,
                       const Quests& quests, HoldingsLookup holdings)
    : m_kFile(file), m_pkMonster(monster), m_kLevels(levels), m_kQuests(quests), m_kHoldings(std::move(holdings)) {}

void DemoResult::Register(WorldPacketTable& table) {
  // The handlers capture this, so the object must stay alive and in place for as long as the table
  // can call them.
  table.Add(kMissionRestart, [this](WorldStep& step, Kt::Stream& body) { return OnRestart(step, body); });
  table.Add(kSelectedBox, [this](WorldStep& step, Kt::Stream& body) { return OnPick(step, body); });
  table.Add(kResultClosed, [this](WorldStep& step, Kt::Stream& body) { return OnClosed(step, body); });
  table.Add(kRecentMapMove, [this](WorldStep& step, Kt::Stream& body) { return OnNextMapMove(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kPicked.erase(session); });
}

WorldAnswer DemoResult::OnRestart(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // emplace fails when the session has an entry already. The entry is made at the request, not
  // when the delayed packet goes out, so a second restart during the wait is refused too.
  if (!m_kPicked.emplace(step.key.SessionGuid, false).second) {
    step.Log("mission restart refused: a result is shown");
    return WorldAnswer::Taken;
  }
  step.Send(BossResult(step.character), m_kFile.atMs);
  step.Log("mission restart: the boss result in " + std::to_string(m_kFile.atMs) + " ms (30100)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoResult::OnPick(WorldStep& step, Kt::Stream& body) {
  int32_t cube = 0;
  if (!ReadClientValue(body, cube) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto shown = m_kPicked.find(step.key.SessionGuid);
  // The end() test must stay first, since shown->second cannot be read without an entry; the log
  // text below tests in the same order. With kCubeCount at 4, cubes 0 to 3 pass.
  if (shown == m_kPicked.end() || shown->second || cube < 0 || cube >= kCubeCount) {
    step.Log("cube " + std::to_string(cube) + " refused: " +
             (shown == m_kPicked.end() ? "no result is shown"
                                       : shown->second ? "a cube is picked already" : "there is no such cube"));
    return WorldAnswer::Taken;
  }
  shown->second = true;
  Kt::Stream picked(kBoxSelected);
  picked.Push(cube);
  picked.Push(step.character.guid);
  step.Send(std::move(picked));
  std::string companion;
  if (!m_kFile.companion.empty()) {
    // Wraps round after the last cube: the player's 1 gives 2, the player's 3 gives (3 + 1) % 4 =
    // 0. The two picks therefore never coincide.
    const int32_t next = (cube + 1) % kCubeCount;
    Kt::Stream theirs(kBoxSelected);
    theirs.Push(next);
    theirs.Push(CompanionGuid());
    step.Send(std::move(theirs));
    companion = ", " + m_kFile.companion + " picks cube " + std::to_string(next) + " (13441)";
  }
  step.Send(Kt::Stream(kBoxOpen), m_kFile.openMs);
  step.Log("cube " + std::to_string(cube) + " picked (13441)" + companion + "; it opens in " +
           std::to_string(m_kFile.openMs) + " ms (13442)");
  return WorldAnswer::Taken;
}

WorldAnswer DemoResult::OnClosed(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (m_kPicked.erase(step.key.SessionGuid) == 0) {
    step.Log("result close refused: no result is shown");
    return WorldAnswer::Taken;
  }
  step.Log("result closed");
  MoveBack(step);
  return WorldAnswer::Taken;
}

WorldAnswer DemoResult::OnNextMapMove(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // Unlike OnClosed, this needs no open result: erasing an absent entry does nothing, and the
  // player is moved either way.
  m_kPicked.erase(step.key.SessionGuid);
  MoveBack(step);
  return WorldAnswer::Taken;
}

void DemoResult::MoveBack(WorldStep& step) {
  Kt::Stream loaded;
  const CharacterHoldings held = m_kHoldings(step.character);
  // The units are built before anything is sent, so a failure here sends no map move at all
  // instead of one without its units.
  if (!MakeMapLoaded(step.character, m_kLevels, m_pkMonster, loaded, held)) {
    step.Log("no move back: the unit factory makes no units");
    return;
  }
  step.Send(MakeMapMove(step.character));
  step.Send(std::move(loaded));
  step.Send(m_kQuests.GuideNotice(true));
  step.Log(std::string("back to ") + kDemoMap + " (13010, 13011)");
}

Kt::Stream DemoResult::BossResult(const DemoCharacter& player) const {
  Kt::Stream packet(kBossResult);
  packet.Push(kSuccess);
  const bool companion = !m_kFile.companion.empty();
  // This count must match the number of PushMember calls below.
  packet.Push(int32_t{companion ? 2 : 1});
  PushMember(packet, player.guid, player.name, player.level);
  if (companion) PushMember(packet, CompanionGuid(), UTF8ToUNI(m_kFile.companion), m_kFile.companionLevel);
  return packet;
}

// Both members get the same file values and bonus; only the GUID, name and level differ. The order
// of the pushes is the packet's layout.
void DemoResult::PushMember(Kt::Stream& packet, const Kt::GUID& guid, const std::wstring& name, int32_t level) const {
  packet.Push(guid);
  packet.Push(guid);
  for (int32_t value : {m_kFile.normal, m_kFile.strength, m_kFile.crack, m_kFile.experience, m_kFile.clearExperience,
                        level}) {
    packet.Push(value);
  }
  packet.Push(name);
  packet.Push(int32_t{1});  // the bonus count
  QdBase_Item bonus;
  bonus.SetItemNo(m_kFile.bonusItem);
  bonus.SetCount(1);
  packet.Push(uint32_t{1});
  bonus.WriteToPacket(packet);
  // Divided as a float: 25 percent goes out as 0.25, where integer division would give 0.
  packet.Push(static_cast<float>(m_kFile.bonusPercent) / 100.0f);
}

}  // namespace testserver
