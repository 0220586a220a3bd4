#pragma once
// The fight module of the demo map: a player's action request (13110)
// naming a skill the server defines is checked (the player's own GUID, an
// enabled action, a skill of the player's class, the player alive, the monster its one
// target and alive, within the skill's range of the player's reported
// place, not sooner than the skill's cool time after its last use) and
// answered with the action notice (13112) carrying the monster's result:
// the damage from the rules library's default skill result for the two
// units, the hit points it leaves. The strike that leaves none kills the
// monster: the player gains its experience (the item-change notice 12348
// with one experience event), its kill count goes up by one (ability 999,
// 12419) and its body is taken away (12336) once it
// has lain its time. A skill with a status effect puts it on the monster it
// hits and leaves standing (13100), and ends it after its time (13101).
// Once hit, the monster turns to the player and strikes back with its attack
// skill at its period (its action notice with the player's result) while
// the player's last reported place (its strikes and its other action
// requests) is within the skill's range, until one of them dies; a player
// past that range but within the monster's aggro range it runs after at its
// speed (its running action and direction update, along x until it is
// within half the range across, then along y), and it stops (its standing
// action, a direction update with no way) once the player is within reach,
// past the aggro range or dead. A refused request changes nothing and
// is logged with its reason; refusals for the cool time are logged at most
// once a second, with how many there were. A strike from out of the
// skill's range is the one refusal the player mends himself: he is told
// it with a warning line (14021). The start of a skill's action, which the
// client sends before its hit finds the targets (no targets, not the
// target list's send), only notes the player's place. Requests naming no defined skill
// are left to the other modules. Each session fights its own monster.
// The kill's experience may reach a level of levels.xml: the level up
// (12419: the level, the hit points filled to the level's maximum). The
// experience and the level reached stay the session's character's, so
// that a later map entry shows them. The
// dead monster stands again on its place after its respawn time (the
// add-unit notice 60, full hit points); those who listen are told of the
// kill and where it happened. A dead player asking to revive (13105, the
// way for money) stands on the spawn point with full hit points (65, the
// revival, then 63 there); a revival asked while alive is refused. A dead
// player's requests that would move him off the map (the town travel
// 17223, the way home 17203, the recent-map move 8244, the battle square's
// join 17610) are refused before the modules that serve them: the new map
// would stand him there alive on the client, dead here, with nothing left
// to revive him.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/WorldPacketTable.h"

class CSkillDef;
class QdActionResultVector;
class QdMonster;
class QdPlayer;

namespace testserver {

struct ActionRequest;
struct DemoMonster;

class PlayerFight {
 public:
  // The monster may be null: the map has none, and every skill is refused.
  PlayerFight(const DemoMonster* monster, std::vector<DemoLevel> levels, RoadClock clock)
      : m_pkMonster(monster), m_kLevels(std::move(levels)), m_kClock(std::move(clock)) {}
  ~PlayerFight();
  PlayerFight(const PlayerFight&) = delete;
  PlayerFight& operator=(const PlayerFight&) = delete;

  void Register(WorldPacketTable& table);
  // Told of each kill, with the place of the monster and the place the
  // player struck it from.
  using KillListener = std::function<void(WorldStep& step, const POINT3& fell, const POINT3& striker)>;
  void OnKill(KillListener listener) { m_kOnKill = std::move(listener); }
  // Told of the player's experience after each kill and of the level it
  // reached: the session's character keeps them for its later map entries.
  using ProgressListener = std::function<void(const Kt::GUID& session, int32_t level, int64_t experience)>;
  void OnProgress(ProgressListener listener) { m_kOnProgress = std::move(listener); }
  // A hit the player's client found for a blow of the skill that flew to
  // the target (a projectile's): checked as a strike is, its range aside,
  // and struck; the monster's result goes into the results. False with the
  // refusal, true with the outcome. Once its answer is sent, the hit's
  // consequences follow with AfterHitFromAfar: the kill or the effect.
  bool HitFromAfar(WorldStep& step, int32_t skillNo, const Kt::GUID& target, QdActionResultVector& results,
                   std::string& outcome);
  void AfterHitFromAfar(WorldStep& step, int32_t skillNo, uint32_t instance, QdActionResultVector& results);

 private:
  struct Fight {
    QdPlayer* player = nullptr;
    QdMonster* monster = nullptr;
    std::map<uint32_t, uint64_t> lastUseMs;  // by skill
    bool provoked = false;       // hit, and both alive
    int16_t level = 0;           // the player's
    int32_t kills = 0;           // the player's monster kills
    bool monsterDown = false;    // dead and not yet back
    uint64_t monsterDiedMs = 0;
    uint64_t monsterStruckMs = 0;  // the monster's last strike, or when it was provoked
    uint32_t monsterActions = 0;   // the instance numbers of its actions
    uint8_t runWay = 0;            // the direction code it runs after the player, 0 standing
    POINT3 runFrom;                // where its run started
    uint64_t runSinceMs = 0;
    float playerPlace[3] = {};     // where the player last struck from
    bool floodLogged = false;
    uint64_t floodLoggedMs = 0;
    uint32_t floodDropped = 0;
  };

  WorldAnswer OnActionRequest(WorldStep& step, Kt::Stream& body);
  // Why the request is refused, the cool time and the range aside; empty
  // when it is not.
  std::string Refusal(const WorldStep& step, const ActionRequest& request, const CSkillDef& skill, Fight& fight);
  // Why the player may not use the skill now, or may not hit the target.
  static std::string CasterRefusal(const WorldStep& step, const CSkillDef& skill, const Fight& fight);
  std::string TargetRefusal(const Kt::GUID& target, const Fight& fight) const;
  // Why the request's start lies out of the skill's range of the monster;
  // empty when it does not.
  static std::string ReachRefusal(const ActionRequest& request, const CSkillDef& skill, const Fight& fight);
  bool CoolingDown(uint32_t skillNo, const CSkillDef& skill, const Fight& fight) const;
  void Strike(WorldStep& step, const ActionRequest& request, Fight& fight);
  // The skill's damage on the monster, its hit points set; the outcome's
  // text.
  std::string Blow(int32_t skillNo, Fight& fight, QdActionResultVector& results) const;
  // After the blow's answer: the kill, or the effect and the monster's
  // anger.
  void AfterBlow(WorldStep& step, int32_t skillNo, uint32_t instance, Fight& fight, QdActionResultVector& results);
  // The effect of the skill on the monster it hit, and its end.
  void PutEffect(WorldStep& step, int32_t skillNo, uint32_t instance);
  void Kill(WorldStep& step, Fight& fight);
  void LevelUp(WorldStep& step, Fight& fight, int64_t experience);
  void Respawn(WorldStep& step, Fight& fight);
  WorldAnswer OnReviveRequest(WorldStep& step, Kt::Stream& body);
  // Taken, with a log line, when the session's player is dead; else left to
  // the module that serves the move.
  WorldAnswer RefuseMoveWhileDead(WorldStep& step) const;
  void OnTick(WorldStep& step);
  void MonsterStrike(WorldStep& step, Fight& fight, const CSkillDef& skill);
  // The monster's place along its run up to now.
  void RunOn(Fight& fight) const;
  // Starts, turns or stops the monster's run after the player.
  void Chase(WorldStep& step, Fight& fight, const CSkillDef& skill);
  // The player's place from an action request no skill of the fight takes,
  // or from a skill's start.
  void NotePlayerPlace(const WorldStep& step, const ActionRequest& request);
  void LogFlood(WorldStep& step, Fight& fight, const std::string& reason);
  // The session's fight, its units made on its first skill; null without
  // a monster or when the unit factory makes none.
  Fight* FightOf(const WorldStep& step);
  void Leave(const Kt::GUID& session);
  static void Release(Fight& fight);

  const DemoMonster* m_pkMonster;
  const std::vector<DemoLevel> m_kLevels;
  const RoadClock m_kClock;
  KillListener m_kOnKill;
  ProgressListener m_kOnProgress;
  std::map<Kt::GUID, Fight> m_kFights;  // by session GUID
};

}  // namespace testserver
