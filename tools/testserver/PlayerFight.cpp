/*
 * Runs a fight per session between the player's unit and the demo monster, with its units, places
 * and timers in that session's Fight. An action request is checked, turned into a blow by the
 * skill rules and answered with an action notice; then come the consequences, which are an effect
 * and provocation, or death with experience and perhaps a level. The tick drives the other side:
 * the respawn, the chase and the monster's own strikes. A running monster's position is worked out
 * only when RunOn is called, so distances are measured after it. Units come from the factory and
 * go back through Release.
 */
#include "tools/testserver/PlayerFight.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "rules/ClassBit.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/DamageRules.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/skills/SkillResults.h"
#include "rules/units/QdMonster.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "tools/testserver/ActionRequest.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/FightSkills.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

// The least time between two log lines of LogFlood in one fight.
constexpr uint32_t kFloodLogMs = 1000;
constexpr uint16_t kExperience = 512;  // 64-bit
// The item-change event that sets the experience: the ability, the new
// value, the gain and the bonus.
constexpr int32_t kExperienceEvent = 74;
constexpr uint16_t kClassLimitAbil = 2024;
constexpr uint16_t kLevel = 1;
constexpr uint16_t kManaPoints = 105;
// The revival for money, the one way the demo knows (it charges nothing).
constexpr int32_t kReviveForMoney = 1;
// The base of the maximum hit points, which the rules work the maximum out
// from; the levels give it.
constexpr uint16_t kBaseMaxHP = 7001;
// The player's monster kills, which the quick menu's counter shows.
constexpr uint16_t kKillCount = 999;
// The action parameter of the target list the hit found, sent after the
// action's start.
constexpr uint8_t kTargetListSent = 5;
// The demo's text of a strike out of reach, and the warning's level.
constexpr int32_t kOutOfReachText = 700007;
constexpr uint8_t kWarningLevel = 1;
// Direction codes of the way a unit faces or moves.
constexpr uint8_t kFacingLeft = 1;
constexpr uint8_t kFacingRight = 2;
constexpr uint8_t kMovingUp = 4;
constexpr uint8_t kMovingDown = 8;

// Between a place a client reported (finite) and a unit's.
double DistanceTo(const float (&place)[3], const POINT3& unit) {
  const double dx = double{place[0]} - unit.x, dy = double{place[1]} - unit.y, dz = double{place[2]} - unit.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The way from the unit to the place: across (x) while the place is more
// than the margin to the side, else along (y).
uint8_t WayTo(const float (&place)[3], const POINT3& unit, double margin) {
  const double dx = double{place[0]} - unit.x, dy = double{place[1]} - unit.y;
  if (std::fabs(dx) > margin) return dx < 0 ? kFacingLeft : kFacingRight;
  return dy < 0 ? kMovingDown : kMovingUp;
}

uint8_t FacingTo(const float (&place)[3], const POINT3& unit) {
  // A place straight above or below the unit counts as right, so there is a facing code for each
  // place.
  return place[0] < unit.x ? kFacingLeft : kFacingRight;
}

// The item-change notice of the player's new experience: one event, its
// items empty, its payload the experience ability, value, gain and bonus.
Kt::Stream MakeExperienceChange(const Kt::GUID& player, int64_t total, int64_t gain) {
  QdItemChangeEvent event;
  event.SetKind(kExperienceEvent);
  // The widths are part of the payload: the ability number goes out as 32 bits though its constant
  // has 16, and the three amounts as 64 bits each.
  event.kExtra.Push(uint32_t{kExperience});
  event.kExtra.Push(static_cast<uint64_t>(total));
  event.kExtra.Push(static_cast<uint64_t>(gain));
  event.kExtra.Push(uint64_t{0});  // no bonus
  Kt::Stream packet(kItemChange);
  packet.Push(kNoChangeCause);
  packet.Push(player);
  packet.Push(uint32_t{1});
  event.WriteToPacket(packet);
  return packet;
}

// The ability changes of a level up: the level, the base of the maximum
// hit points and the hit points, filled.
Kt::Stream MakeLevelUp(const Kt::GUID& player, int16_t level, int32_t hp) {
  return MakeAbilityChanges(player, {{kLevel, level}, {kBaseMaxHP, hp}, {kHitPoints, hp}});
}

// The start of an action: the client sends it as the action begins, before
// its hit looks for targets.
bool IsActionStart(const ActionRequest& request) {
  // An empty list alone does not make a start: with the target list parameter it is a hit that
  // found nobody, which Refusal then turns down for its 0 targets.
  return request.targets.empty() && request.actionParam != kTargetListSent;
}

Kt::Stream MakeWarning(int32_t text) {
  Kt::Stream packet(kWarnMessage);
  packet.Push(text);
  packet.Push(kWarningLevel);
  return packet;
}

}  // namespace

// A Fight holds plain pointers to units of the factory, so destroying the map alone would not give
// them back.
PlayerFight::~PlayerFight() {
  for (auto& entry : m_kFights) Release(entry.second);
}

void PlayerFight::Register(WorldPacketTable& table) {
  table.Add(kActionRequest, [this](WorldStep& step, Kt::Stream& body) { return OnActionRequest(step, body); });
  table.Add(kReviveRequest, [this](WorldStep& step, Kt::Stream& body) { return OnReviveRequest(step, body); });
  // These moves are registered here only to stop a dead player from leaving the map; for a living
  // one, or without a fight, the handler answers NotTaken.
  for (const uint16_t move : {kTownTravel, kGoHome, kRecentMapMove, kBSJoinChannel}) {
    table.Add(move, [this](WorldStep& step, Kt::Stream&) { return RefuseMoveWhileDead(step); });
  }
  table.AddLeave([this](const Kt::GUID& session) { Leave(session); });
  table.AddTick([this](WorldStep& step) { OnTick(step); });
}

WorldAnswer PlayerFight::OnActionRequest(WorldStep& step, Kt::Stream& body) {
  ActionRequest request;
  if (!ReadActionRequest(body, request)) return WorldAnswer::Malformed;
  const CSkillDef* skill = FightSkillDef(static_cast<int32_t>(request.actionNo));
  // Starts and actions outside the fight's skills still carry the player's place, which the chase
  // needs, so it is noted before either is let go.
  if (skill == nullptr || IsActionStart(request)) {
    NotePlayerPlace(step, request);
    if (skill == nullptr) return WorldAnswer::NotTaken;
    step.Log("action " + std::to_string(request.actionNo) + " starts, no blow");
    return WorldAnswer::Taken;
  }
  const std::string action = "action " + std::to_string(request.actionNo);
  Fight* fight = FightOf(step);
  if (fight == nullptr) {
    step.Log(action + " refused: " + (m_pkMonster == nullptr ? "there is no monster to fight"
                                                              : "the unit factory makes no fighters"));
    return WorldAnswer::Taken;
  }
  // Brings the monster to where its run has taken it by now; the reach check below would otherwise
  // measure to an outdated place.
  RunOn(*fight);
  std::string refusal = Refusal(step, request, *skill, *fight);
  bool outOfReach = false;
  if (refusal.empty()) {
    // Reach is checked apart from the other refusals because it alone also sends the player a
    // warning, and only after Refusal has made sure that the start is finite.
    refusal = ReachRefusal(request, *skill, *fight);
    outOfReach = !refusal.empty();
  }
  if (!refusal.empty()) {
    step.Log(action + " refused: " + refusal);
    if (outOfReach) step.Send(MakeWarning(kOutOfReachText));
  } else if (CoolingDown(request.actionNo, *skill, *fight)) {
    // A client may repeat a cooling skill quickly, so these refusals go through LogFlood. They do
    // not touch the time of last use, so trying early does not prolong the wait.
    LogFlood(step, *fight, action + " refused: sooner than its cool time of " + std::to_string(skill->CoolTime) + " ms");
  } else {
    // The use is noted only once every check has passed. The player's place is the reported start
    // raised by kStartBelowPlace, as in the checks.
    fight->lastUseMs[request.actionNo] = m_kClock();
    std::copy(std::begin(request.start), std::end(request.start), std::begin(fight->playerPlace));
    fight->playerPlace[2] += kStartBelowPlace;
    Strike(step, request, *fight);
  }
  return WorldAnswer::Taken;
}

std::string PlayerFight::Refusal(const WorldStep& step, const ActionRequest& request, const CSkillDef& skill,
                                 Fight& fight) {
  if (request.guid != step.character.guid) return "the GUID " + MB(request.guid.str()) + " is not the player's";
  if (request.enable == 0) return "the action is not enabled";
  std::string refusal = CasterRefusal(step, skill, fight);
  if (!refusal.empty()) return refusal;
  // The count must be checked before the next step reads the first target, since the list may be
  // empty here.
  if (request.targets.size() != 1) return std::to_string(request.targets.size()) + " targets, not the monster alone";
  refusal = TargetRefusal(request.targets[0].guid, fight);
  if (!refusal.empty()) return refusal;
  const float place[3] = {request.start[0], request.start[1], request.start[2] + kStartBelowPlace};
  // A NaN would make every comparison with the range false and so pass the reach check, which is
  // why such a place is refused here.
  if (!std::isfinite(place[0]) || !std::isfinite(place[1]) || !std::isfinite(place[2])) {
    return "the start is not a place";
  }
  return "";
}

std::string PlayerFight::CasterRefusal(const WorldStep& step, const CSkillDef& skill, const Fight& fight) {
  const uint64_t classes = static_cast<uint64_t>(skill.GetAbil64(kClassLimitAbil));
  // The skill's class limit is a set of bits, and the character's class must have its own bit
  // there.
  if ((classes & ClassBit(step.character.classNo)) == 0) {
    return "not a skill of class " + std::to_string(step.character.classNo);
  }
  if (fight.player->IsDead()) return "the player is dead";
  return "";
}

std::string PlayerFight::TargetRefusal(const Kt::GUID& target, const Fight& fight) const {
  if (target != m_pkMonster->guid) return "the target " + MB(target.str()) + " is not the monster";
  if (fight.monster->GetAbil(kHitPoints) <= 0) return "the monster is dead";
  return "";
}

std::string PlayerFight::ReachRefusal(const ActionRequest& request, const CSkillDef& skill, const Fight& fight) {
  const float place[3] = {request.start[0], request.start[1], request.start[2] + kStartBelowPlace};
  // The distance is taken in three dimensions, and a monster exactly at the skill's range is still
  // within reach.
  const double distance = DistanceTo(place, fight.monster->GetPos());
  if (distance > skill.SkillRange) {
    return "the monster is " + std::to_string(static_cast<int64_t>(distance)) + " away from " +
           PlaceText(POINT3(place[0], place[1], place[2])) + ", past the skill's range of " +
           std::to_string(skill.SkillRange);
  }
  return "";
}

bool PlayerFight::CoolingDown(uint32_t skillNo, const CSkillDef& skill, const Fight& fight) const {
  const auto last = fight.lastUseMs.find(skillNo);
  // With a cool time of 1500 ms and a use at 10000, the skill is refused up to 11499 and free at
  // 11500. A skill not yet used in this fight is not cooling.
  return last != fight.lastUseMs.end() && m_kClock() < last->second + static_cast<uint64_t>(skill.CoolTime);
}

void PlayerFight::Strike(WorldStep& step, const ActionRequest& request, Fight& fight) {
  QdActionResultVector results;
  const int32_t skillNo = static_cast<int32_t>(request.actionNo);
  const std::string outcome = Blow(skillNo, fight, results);
  // The notice of the blow goes out before its consequences, so the client gets the hit before the
  // effect, the experience or the removal.
  step.Send(MakeActionNotice(request, results));
  step.Log("action " + std::to_string(request.actionNo) + " on the monster: " + outcome + "; 13112 sent");
  AfterBlow(step, skillNo, request.instance, fight, results);
}

std::string PlayerFight::Blow(int32_t skillNo, Fight& fight, QdActionResultVector& results) const {
  UNIT_PTR_ARRAY targets;
  targets.Add(fight.monster, false, false, false);
  CS_GetSkillResultDefault(skillNo, fight.player, targets, results, nullptr);
  QdActionResult* result = results.GetResult(m_pkMonster->guid, false);
  if (result == nullptr || result->GetInvalid()) return "no result";
  // A miss takes no hit points, whatever value the result carries. The remainder is written both
  // to the unit, which later checks read, and to the result, which the client gets.
  const int32_t left = CS_GetRemainHP(fight.monster, result->GetMissed() ? 0 : result->GetValue());
  fight.monster->SetAbil(kHitPoints, left, false, false);
  result->SetRemainHP(left);
  return std::to_string(result->GetValue()) + " damage" + (result->GetMissed() ? " (missed)" : "") + ", " +
         std::to_string(left) + " HP left" + (left == 0 ? ", the monster dies" : "");
}

void PlayerFight::AfterBlow(WorldStep& step, int32_t skillNo, uint32_t instance, Fight& fight,
                            QdActionResultVector& results) {
  if (fight.monster->GetAbil(kHitPoints) == 0) {
    // Provocation is cleared at death so that the monster, once back, neither chases nor strikes
    // until it is hit again.
    fight.provoked = false;
    Kill(step, fight);
    return;
  }
  const QdActionResult* result = results.GetResult(m_pkMonster->guid, false);
  if (result != nullptr && !result->GetInvalid() && !result->GetMissed()) PutEffect(step, skillNo, instance);
  // Even a miss provokes the monster. Its strike timer starts only with the first blow, so its
  // first strike comes no sooner than attackMs later, and further blows do not put it off.
  if (!fight.provoked) {
    fight.provoked = true;
    fight.monsterStruckMs = m_kClock();
  }
}

// Strikes for a caller that sends the notice itself: this fills the results and sends nothing.
// When it returns true, outcome describes the blow; when false, it gives the refusal. Range is not
// checked and the player's place is not updated. AfterHitFromAfar must follow a true return, or a
// monster brought to 0 hit points would get no experience, removal or respawn.
bool PlayerFight::HitFromAfar(WorldStep& step, int32_t skillNo, const Kt::GUID& target, QdActionResultVector& results,
                              std::string& outcome) {
  const CSkillDef* skill = FightSkillDef(skillNo);
  Fight* fight = skill != nullptr ? FightOf(step) : nullptr;
  if (fight == nullptr) {
    outcome = skill == nullptr ? "no skill of the fight" : "there is no monster to fight";
    return false;
  }
  RunOn(*fight);
  outcome = CasterRefusal(step, *skill, *fight);
  if (outcome.empty()) outcome = TargetRefusal(target, *fight);
  if (outcome.empty() && CoolingDown(static_cast<uint32_t>(skillNo), *skill, *fight)) {
    outcome = "sooner than its cool time of " + std::to_string(skill->CoolTime) + " ms";
  }
  if (!outcome.empty()) return false;
  // The time is kept in the same table as for ordinary actions, so both ways of using a skill
  // share one cool time.
  fight->lastUseMs[static_cast<uint32_t>(skillNo)] = m_kClock();
  outcome = Blow(skillNo, *fight, results);
  return true;
}

void PlayerFight::AfterHitFromAfar(WorldStep& step, int32_t skillNo, uint32_t instance,
                                   QdActionResultVector& results) {
  // Looks the fight up without starting one, so nothing happens if the session has left since the
  // hit.
  const auto found = m_kFights.find(step.key.SessionGuid);
  if (found != m_kFights.end()) AfterBlow(step, skillNo, instance, found->second, results);
}

void PlayerFight::PutEffect(WorldStep& step, int32_t skillNo, uint32_t instance) {
  const CSkillDef* skill = FightSkillDef(skillNo);
  const int32_t effectNo = skill != nullptr ? skill->GetEffectNo() : 0;
  // An effect number of 0 or less stands for a skill without an effect.
  if (effectNo <= 0) return;
  const int32_t lasts = FightSkillEffectMs(skill->SkillNo);
  step.Send(MakeEffectAdded(m_pkMonster->guid, effectNo, step.character.guid, instance));
  // The removal is handed over at once with the effect's duration as its delay, so no timer for it
  // is kept in the fight.
  step.Send(MakeEffectRemoved(m_pkMonster->guid, effectNo), static_cast<uint32_t>(lasts));
  step.Log("the monster gets effect " + std::to_string(effectNo) + " for " + std::to_string(lasts) +
           " ms (13100, then 13101)");
}

void PlayerFight::NotePlayerPlace(const WorldStep& step, const ActionRequest& request) {
  const auto found = m_kFights.find(step.key.SessionGuid);
  // Only a fight already begun has a place to update, and a request under another GUID must not
  // move the player.
  if (found == m_kFights.end() || request.guid != step.character.guid) return;
  const float place[3] = {request.start[0], request.start[1], request.start[2] + kStartBelowPlace};
  // The tick measures its distances from this place without checking it again, so a value that is
  // not finite must not get in.
  if (!std::isfinite(place[0]) || !std::isfinite(place[1]) || !std::isfinite(place[2])) return;
  std::copy(std::begin(place), std::end(place), std::begin(found->second.playerPlace));
}

void PlayerFight::OnTick(WorldStep& step) {
  const auto found = m_kFights.find(step.key.SessionGuid);
  if (found == m_kFights.end()) return;
  Fight& fight = found->second;
  // The respawn comes first so that a monster due back can act in the same tick. While it is down,
  // the chase and the strike are skipped.
  if (fight.monsterDown && m_kClock() >= fight.monsterDiedMs + m_pkMonster->respawnMs) Respawn(step, fight);
  const CSkillDef* skill = FightSkillDef(m_pkMonster->attack);
  if (skill == nullptr || fight.monsterDown) return;
  Chase(step, fight, *skill);
  if (!fight.provoked) return;
  if (m_kClock() < fight.monsterStruckMs + m_pkMonster->attackMs) return;
  // Returns without touching the timer, so a strike that is already due lands on the first tick
  // that finds the player in range.
  if (DistanceTo(fight.playerPlace, fight.monster->GetPos()) > skill->SkillRange) return;
  fight.monsterStruckMs = m_kClock();
  MonsterStrike(step, fight, *skill);
}

void PlayerFight::RunOn(Fight& fight) const {
  if (fight.runWay == 0) return;
  // The place is worked out from the start of the run each time and not added to the last one, so
  // calling this often does no harm. At speed 200, 500 ms after the start, the monster is 100
  // units from runFrom.
  const float run = static_cast<float>(m_pkMonster->speed) * static_cast<float>(m_kClock() - fight.runSinceMs) / 1000.0f;
  POINT3 place = fight.runFrom;
  place.x += fight.runWay == kFacingLeft ? -run : fight.runWay == kFacingRight ? run : 0.0f;
  place.y += fight.runWay == kMovingDown ? -run : fight.runWay == kMovingUp ? run : 0.0f;
  fight.monster->SetPos(place);
}

// Decides the monster's way anew and sends packets only when it changes. The monster runs while it
// is provoked and the player is past the skill's range but within aggroRange; beyond that it stops
// but stays provoked, so the chase resumes when the player comes nearer.
void PlayerFight::Chase(WorldStep& step, Fight& fight, const CSkillDef& skill) {
  RunOn(fight);
  const POINT3 at = fight.monster->GetPos();
  const double distance = DistanceTo(fight.playerPlace, at);
  const bool chasing = fight.provoked && distance > skill.SkillRange && distance <= m_pkMonster->aggroRange;
  // The margin is half the range: with a range of 200, a player 150 to the left is approached
  // across, and one 80 to the left along y. The way 0 means standing.
  const uint8_t way = chasing ? WayTo(fight.playerPlace, at, skill.SkillRange / 2.0) : 0;
  if (way == fight.runWay) return;
  // How long the last run lasted, so the client runs it as long.
  const uint32_t term = fight.runWay != 0 ? static_cast<uint32_t>(m_kClock() - fight.runSinceMs) : 0;
  fight.runWay = way;
  // The new run starts where the old one has got to; RunOn counts from this pair of place and
  // time, so both must change together with the way.
  fight.runFrom = at;
  fight.runSinceMs = m_kClock();
  // The facing goes into the upper four bits and the way into the lower: facing right (2) and
  // moving up (4) give 2 * 16 + 4 = 36.
  const uint8_t codes = static_cast<uint8_t>(FacingTo(fight.playerPlace, at) << 4 | way);
  const uint32_t action = way != 0 ? kRunAction : kStandAction;
  step.Send(MakeUnitAction(m_pkMonster->guid, action, codes, at, ++fight.monsterActions,
                           static_cast<uint32_t>(m_kClock()), term));
  step.Send(MakeDirectionUpdate(m_pkMonster->guid, way != 0 ? codes : 0, at));
  step.Log(std::string(way != 0 ? "the monster runs after the player from " : "the monster stops on ") +
           PlaceText(at) + " (13112 action " + std::to_string(action) + ", 13117 codes " +
           std::to_string(way != 0 ? codes : 0) + ")");
}

// The mirror of the player's blow: the monster is the caster, the player's unit the target, and
// the result is looked up by the player's GUID. The notice is sent even when the rules give no
// valid result.
void PlayerFight::MonsterStrike(WorldStep& step, Fight& fight, const CSkillDef& skill) {
  UNIT_PTR_ARRAY targets;
  targets.Add(fight.player, false, false, false);
  QdActionResultVector results;
  CS_GetSkillResultDefault(skill.SkillNo, fight.monster, targets, results, nullptr);
  QdActionResult* result = results.GetResult(step.character.guid, false);
  std::string outcome = "no result";
  if (result != nullptr && !result->GetInvalid()) {
    const int32_t left = CS_GetRemainHP(fight.player, result->GetMissed() ? 0 : result->GetValue());
    fight.player->SetAbil(kHitPoints, left, false, false);
    result->SetRemainHP(left);
    outcome = std::to_string(result->GetValue()) + " damage" + (result->GetMissed() ? " (missed)" : "") + ", " +
              std::to_string(left) + " HP left" + (left == 0 ? ", the player dies" : "");
    // A dead player is no longer chased or struck, and after a revival the monster stays calm
    // until the player hits it.
    if (left == 0) fight.provoked = false;
  }
  // The monster's action, as a request of its own would carry it: facing
  // the player, standing, from its place.
  ActionRequest action;
  action.guid = m_pkMonster->guid;
  action.enable = 1;
  action.direction = static_cast<uint8_t>(FacingTo(fight.playerPlace, fight.monster->GetPos()) << 4);
  action.start[0] = fight.monster->GetPos().x;
  action.start[1] = fight.monster->GetPos().y;
  // Requests carry a start that lies kStartBelowPlace under the place, so the amount is taken off
  // here where it is added for the player's requests.
  action.start[2] = fight.monster->GetPos().z - kStartBelowPlace;
  action.actionNo = static_cast<uint32_t>(skill.SkillNo);
  // The counter is shared with the runs and stops in Chase, so strikes and moves do not reuse each
  // other's instance numbers.
  action.instance = ++fight.monsterActions;
  action.timeStamp = static_cast<uint32_t>(m_kClock());
  step.Send(MakeActionNotice(action, results));
  // The tick's step is rebuilt with kActionNotice, so that these log lines are filed under the
  // notice they tell of.
  const WorldStep notice{step.key, step.sessionName, step.character, kActionNotice, step.out, step.log};
  notice.Log("the monster strikes the player (action " + std::to_string(skill.SkillNo) + "): " + outcome);
  // The client's record of the player dies by its ability change: a
  // result's hit points of 0 are not stored.
  if (fight.player->GetAbil(kHitPoints) == 0) {
    step.Send(MakeAbilityChanges(step.character.guid, {{kHitPoints, 0}}));
    notice.Log("the player has no hit points left (12419)");
  }
}

// Settles a death in order: the run ends, experience and the kill count are sent, a level may
// follow, the body's removal is scheduled and the respawn timer starts. The callbacks come last,
// when the fight's state is complete.
void PlayerFight::Kill(WorldStep& step, Fight& fight) {
  // The run must end here because Chase is not reached while the monster is down, and RunOn would
  // otherwise go on moving the dead unit and then its successor.
  if (fight.runWay != 0) {
    fight.runWay = 0;
    step.Send(MakeDirectionUpdate(m_pkMonster->guid, 0, fight.monster->GetPos()));
  }
  const int64_t gain = m_pkMonster->experience;
  // The player's unit holds the running total for the session, so the next kill adds to this one.
  const int64_t total = fight.player->GetAbil64(kExperience) + gain;
  fight.player->SetAbil64(kExperience, total, false, false);
  step.Send(MakeExperienceChange(step.character.guid, total, gain));
  step.Log("the player gains " + std::to_string(gain) + " experience, " + std::to_string(total) + " in all (12348)");
  ++fight.kills;
  step.Send(MakeAbilityChanges(step.character.guid, {{kKillCount, fight.kills}}));
  step.Log("the player's kill count is " + std::to_string(fight.kills) + " (12419)");
  LevelUp(step, fight, total);
  step.Send(MakeRemoval(m_pkMonster->guid), m_pkMonster->bodyMs);
  step.Log("the monster's body goes in " + std::to_string(m_pkMonster->bodyMs) + " ms (12336), it is back in " +
           std::to_string(m_pkMonster->respawnMs) + " ms");
  // Together these two hold the monster back in OnTick until respawnMs has passed since the death.
  fight.monsterDown = true;
  fight.monsterDiedMs = m_kClock();
  // Called after LevelUp, so the level handed over is the one that this kill has reached.
  if (m_kOnProgress) m_kOnProgress(step.key.SessionGuid, fight.level, total);
  if (m_kOnKill) {
    const POINT3 striker(fight.playerPlace[0], fight.playerPlace[1], fight.playerPlace[2]);
    // The dead unit is still held until Respawn, so its position is where the monster fell.
    m_kOnKill(step, fight.monster->GetPos(), striker);
  }
}

void PlayerFight::LevelUp(WorldStep& step, Fight& fight, int64_t experience) {
  // The comparison starts from the fight's own level and not from the character's, so a level
  // reached earlier in this session is not given twice.
  const DemoLevel* reached = LevelReached(m_kLevels, step.character.classNo, fight.level, experience);
  if (reached == nullptr) return;
  fight.level = reached->level;
  const int32_t hp = FullHitPoints(step.character, m_kLevels, reached->level);
  fight.player->SetAbil(kLevel, reached->level, false, false);
  // The base is stored along with the hit points because a later revival fills the player up from
  // it.
  fight.player->SetAbil(kBaseMaxHP, hp, false, false);
  fight.player->SetAbil(kHitPoints, hp, false, false);
  step.Send(MakeLevelUp(step.character.guid, reached->level, hp));
  step.Log("the player reaches level " + std::to_string(reached->level) + " with " + std::to_string(hp) +
           " HP (12419)");
}

void PlayerFight::Respawn(WorldStep& step, Fight& fight) {
  // The new unit is made before the old one is given back. If the factory makes none, the fight
  // keeps its old unit and stays marked as down, and the next tick tries again.
  QdMonster* fresh = MakeMonsterUnit(*m_pkMonster);
  if (fresh == nullptr) return;
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  factory.ReleaseUnit(fight.monster);
  factory.ReleaseFlush();
  fight.monster = fresh;
  fight.monsterDown = false;
  step.Send(MakeAddUnit(*fresh, kMonsterRecordFlags));
  step.Log("the monster is back on its place with " + std::to_string(m_pkMonster->hp) + " HP (60)");
}

WorldAnswer PlayerFight::OnReviveRequest(WorldStep& step, Kt::Stream& body) {
  int32_t way = 0;
  if (!ReadClientValue(body, way) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // This may start a fight for a session that has none; its new player unit then stands alive, and
  // the request is refused for that reason.
  Fight* fight = FightOf(step);
  std::string refusal;
  if (fight == nullptr) {
    refusal = "there is no fight on the map";
  } else if (way != kReviveForMoney) {
    refusal = "the way " + std::to_string(way) + " is not the revival for money";
  } else if (fight->player->IsAlive()) {
    refusal = "the player is alive";
  }
  if (!refusal.empty()) {
    step.Log("revival refused: " + refusal);
    return WorldAnswer::Taken;
  }
  const int32_t hp = fight->player->GetAbil(kBaseMaxHP);
  fight->player->SetAbil(kHitPoints, hp, false, false);
  const POINT3 spawn(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2]);
  fight->player->SetPos(spawn);
  // The chase and the monster's reach are measured from playerPlace and not from the unit, so both
  // must move to the spawn point.
  std::copy(std::begin(kDemoSpawn), std::end(kDemoSpawn), std::begin(fight->playerPlace));
  step.Send(MakeRevival(step.character.guid, hp, fight->player->GetAbil(kManaPoints)));
  step.Send(MakePlaceChange(step.character.guid, spawn));
  step.Log("the player revives with " + std::to_string(hp) + " HP on the spawn point (65, 63)");
  return WorldAnswer::Taken;
}

WorldAnswer PlayerFight::RefuseMoveWhileDead(WorldStep& step) const {
  // Only looks for a fight: a session that has not fought cannot be dead here, and a move should
  // not create units.
  const auto found = m_kFights.find(step.key.SessionGuid);
  if (found == m_kFights.end() || found->second.player->IsAlive()) return WorldAnswer::NotTaken;
  step.Log("the move off the map refused: the player is dead");
  return WorldAnswer::Taken;
}

// Counts each refusal but writes at most one line per kFloodLogMs. Refusals at 0, 300, 600 and
// 1000 ms give a line at 0 with count 1 and one at 1000 with count 3.
void PlayerFight::LogFlood(WorldStep& step, Fight& fight, const std::string& reason) {
  ++fight.floodDropped;
  const uint64_t now = m_kClock();
  // The flag tells that no line has been written yet, so the first refusal is logged whatever the
  // clock reads.
  if (fight.floodLogged && now < fight.floodLoggedMs + kFloodLogMs) return;
  step.Log(reason + " (" + std::to_string(fight.floodDropped) + " such since the last line)");
  fight.floodLogged = true;
  fight.floodLoggedMs = now;
  fight.floodDropped = 0;
}

// Finds the session's fight or starts it at first need. Null means that no monster is set or that
// a unit could not be made. The pointer stays valid until Leave erases the entry, since a map does
// not move its elements when others are added.
PlayerFight::Fight* PlayerFight::FightOf(const WorldStep& step) {
  if (m_pkMonster == nullptr) return nullptr;
  const auto found = m_kFights.find(step.key.SessionGuid);
  if (found != m_kFights.end()) return &found->second;
  Fight fight;
  fight.player = MakePlayerUnit(step.character, m_kLevels, POINT3(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2]));
  fight.monster = MakeMonsterUnit(*m_pkMonster);
  if (fight.player == nullptr || fight.monster == nullptr) {
    // One of the two units may have been made, and it must go back because this Fight is not
    // stored.
    Release(fight);
    return nullptr;
  }
  fight.level = static_cast<int16_t>(step.character.level);
  return &m_kFights.emplace(step.key.SessionGuid, fight).first->second;
}

void PlayerFight::Leave(const Kt::GUID& session) {
  const auto found = m_kFights.find(session);
  if (found == m_kFights.end()) return;
  // The units must go back before the erase, which drops the last pointers to them.
  Release(found->second);
  m_kFights.erase(found);
}

void PlayerFight::Release(Fight& fight) {
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  // The null checks let this take a half-made fight, and clearing the pointers afterwards keeps a
  // second call from releasing the same units twice.
  if (fight.player != nullptr) factory.ReleaseUnit(fight.player);
  if (fight.monster != nullptr) factory.ReleaseUnit(fight.monster);
  factory.ReleaseFlush();
  fight.player = nullptr;
  fight.monster = nullptr;
}

}  // namespace testserver
