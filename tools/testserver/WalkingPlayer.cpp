/*
 * Runs one walk for each session from the world's ticks. A tick adds the walker at first, later
 * closes the step whose time is over, moves the place by it and starts the next one. A map move
 * only marks the walk as away, which stops the ticks from going on, until the map is ready and the
 * current step starts anew. An instance of 0 means that the loop has not started.
 */
#include "tools/testserver/WalkingPlayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/ChatRoom.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

constexpr float kLeft = -1.0f;
// The least time between two of the walker's lines.
constexpr uint64_t kLineGapMs = 30000;
// A chat line's link list with no groups.
const std::vector<uint8_t> kNoLinks = {0, 0, 0, 0};

}  // namespace

void WalkingPlayer::Register(WorldPacketTable& table) {
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  table.AddLeave([this](const Kt::GUID& session) { m_kWalks.erase(session); });
}

// Without a started loop there is nothing to take away or bring back: the first tick still has to
// add the walker, or could not.
void WalkingPlayer::MovedTo(const Kt::GUID& session, const std::string& world) {
  const auto found = m_kWalks.find(session);
  if (found == m_kWalks.end() || found->second.instance == 0) return;
  found->second.away = true;
  found->second.toDemoMap = world == kDemoMap;
}

// The place is still where the interrupted step began, so that step is played again in full from
// there. Its end is reset to now first, else the time spent away would count as already walked. If
// adding fails, the walk stays away.
void WalkingPlayer::OnMapReady(WorldStep& step) {
  const auto found = m_kWalks.find(step.key.SessionGuid);
  if (found == m_kWalks.end()) return;
  Walk& walk = found->second;
  if (!walk.away || !walk.toDemoMap) return;
  if (!SendAdded(step, walk.place, " again")) return;
  walk.away = false;
  walk.stepEndMs = m_kClock();
  StartStep(step, walk);
}

void WalkingPlayer::OnTick(WorldStep& step) {
  Walk& walk = m_kWalks[step.key.SessionGuid];
  if (!walk.added) {
    // Marked before the attempt, so a walker that cannot be added is tried and logged once. Its
    // instance stays 0, which ends the later ticks below.
    walk.added = true;
    if (!Add(step, walk)) return;
  }
  if (walk.instance == 0 || walk.away || m_kClock() < walk.stepEndMs) return;
  const WalkerStep& ended = m_kWalker.steps[walk.step];
  if (ended.kind == WalkerStepKind::Walk) {
    const float way = ended.facing == 1 ? kLeft : 1.0f;
    // Facing 1 walks toward smaller x, other facings toward larger x. A walk of 1500 ms moves the
    // place by one and a half times the speed.
    walk.place.x += way * static_cast<float>(kDemoMoveSpeed) * static_cast<float>(ended.ms) / 1000.0f;
  }
  walk.step = (walk.step + 1) % m_kWalker.steps.size();
  StartStep(step, walk);
}

bool WalkingPlayer::Add(WorldStep& step, Walk& walk) {
  if (!m_kCharacter) {
    step.Log("nobody walks: the account " + m_kWalker.account + " has no character");
    return false;
  }
  if (m_kCharacter->guid == step.character.guid) {
    step.Log("the walker " + MB(m_kCharacter->name) + " is the player: it does not walk");
    return false;
  }
  if (!SendAdded(step, m_kWalker.place, "")) return false;
  walk.place = m_kWalker.place;
  walk.step = 0;
  walk.stepEndMs = m_kClock();
  StartStep(step, walk);
  return true;
}

bool WalkingPlayer::SendAdded(WorldStep& step, const POINT3& place, const char* again) {
  Kt::Stream added;
  if (!MakeShownPlayer(*m_kCharacter, m_kLevels, place, added)) {
    step.Log("the walker is not added: the unit factory makes no players");
    return false;
  }
  step.Send(std::move(added));
  step.Log("the walker " + MB(m_kCharacter->name) + " is added" + again + " on " + PlaceText(place) + " (60)");
  return true;
}

void WalkingPlayer::StartStep(WorldStep& step, Walk& walk) {
  // Lines are said at once; the loop holds a walk or a stop to go on with.
  while (m_kWalker.steps[walk.step].kind == WalkerStepKind::Say) {
    SayInTurn(step, walk);
    walk.step = (walk.step + 1) % m_kWalker.steps.size();
  }
  const WalkerStep& next = m_kWalker.steps[walk.step];
  const bool walking = next.kind == WalkerStepKind::Walk;
  if (walking) walk.facing = next.facing;
  // A walk faces and moves its way; a stop faces the way it came and moves no more.
  const uint8_t codes = static_cast<uint8_t>(walk.facing << 4 | (walking ? walk.facing : 0));
  const uint8_t turn = walking ? codes : 0;
  const uint32_t action = walking ? kRunAction : kStandAction;
  const uint32_t stamp = static_cast<uint32_t>(m_kClock());
  step.Send(MakeUnitAction(m_kCharacter->guid, action, codes, walk.place, ++walk.instance, stamp));
  step.Send(MakeDirectionUpdate(m_kCharacter->guid, turn, walk.place));
  // Counted from the planned end, not from now, so late ticks do not add up: a step due at 10000
  // but closed at 10040 is followed by a 2000 ms step ending at 12000.
  walk.stepEndMs += next.ms;
  step.Log("the walker " + std::string(walking ? "walks " : "stops ") + "from " + PlaceText(walk.place) +
           " (13112 action " + std::to_string(action) + ", 13117 codes " + std::to_string(turn) + ")");
}

// A line's turn is the number of lines before it in the loop. With lines A and B, B has turn 1 and
// is said once linesSaid is 1; at 2 neither matches any more, so no line repeats.
void WalkingPlayer::SayInTurn(WorldStep& step, Walk& walk) {
  const auto line = std::count_if(m_kWalker.steps.begin(), m_kWalker.steps.begin() + walk.step,
                                  [](const WalkerStep& before) { return before.kind == WalkerStepKind::Say; });
  const uint64_t now = m_kClock();
  if (static_cast<size_t>(line) != walk.linesSaid) return;
  if (walk.linesSaid > 0 && now < walk.lastSaidMs + kLineGapMs) return;
  const std::wstring& text = m_kWalker.steps[walk.step].text;
  step.Send(ChatRoom::MakeNotice(ChatRoom::kSaidMode, m_kCharacter->guid, m_kCharacter->name, text, ChatRoom::kWhite,
                                 kNoLinks));
  step.Log("the walker says \"" + MB(text) + "\" (50004)");
  ++walk.linesSaid;
  walk.lastSaidMs = now;
}

}  // namespace testserver
