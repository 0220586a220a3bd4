/*
 * Connects a test's characters, fakes and definitions to the tested code through process-wide
 * access points. The registry and world fakes make themselves current when built and restore the
 * former one when destroyed; the skill table fills maps of its own and hands them to the
 * definition hub in Build. A search then reaches FakeActionWorld, which records the query and puts
 * its area list through QdAction::IsTargetable. Objects are joined by bare pointers, so characters
 * must outlive their use, and the pool, seams and hub are reset when the fixture goes.
 */
#pragma once
// The surroundings of the action tests: pilots, the pilot registry and the
// current world as fakes, skill and effect definitions in the definition
// hub, XML documents through the application's services, and a fixture
// that puts them together and empties the action pool afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/FakeUnit.h"

// Answers class, combo and name questions from fields, and ability questions from the joined unit.
// The unit and actor are not owned.
class FakeActionPilot : public IActionPilot {
 public:
  CUnit* GetUnit() const override { return unit; }
  // The unit's ID wins over `guid`, which counts just for a pilot without a unit.
  Kt::GUID GetGuid() const override { return unit != nullptr ? unit->GetID() : guid; }
  std::wstring GetName() const override { return name; }
  IActionActor* GetActor() const override { return actor; }
  // Gives -1 without a unit, unlike FakeActionActor::GetAbil, which reads a map and gives 0 for a
  // missing entry.
  int32_t GetAbil(uint16_t type) const override {
    if (unit == nullptr) return -1;
    return unit->GetAbil(type);
  }
  // The write is recorded even when there is no unit to receive it.
  void SetAbil(uint16_t type, int32_t value) override {
    abilWrites.push_back({type, value});
    if (unit != nullptr) unit->SetAbil(type, value, false, false);
  }
  int32_t GetBaseClassID(int32_t) const override { return baseClass; }
  bool IsCorrectClass(int32_t classNo, bool) const override { return classes.count(classNo) != 0; }
  bool IsHaveComboAction(int32_t actionNo) const override { return comboActions.count(actionNo) != 0; }
  uint32_t GetLastHPStamp() const override { return lastHPStamp; }
  void SetLastHPStamp(uint32_t stamp) override { lastHPStamp = stamp; }

  CUnit* unit = nullptr;
  Kt::GUID guid;
  std::wstring name;
  IActionActor* actor = nullptr;
  int32_t baseClass = 0;
  std::set<int32_t> classes;
  std::set<int32_t> comboActions;
  uint32_t lastHPStamp = 0;
  std::vector<std::pair<uint16_t, int32_t>> abilWrites;
};

// A unit with its pilot and actor joined up.
struct ActionTestCharacter {
  // Pilot and actor point at sibling members, so the links hold only while the character stays at
  // this address.
  explicit ActionTestCharacter(EUnitType type = UT_PLAYER, const std::wstring& name = L"")
      : unit(type, name) {
    pilot.unit = &unit;
    pilot.name = name;
    pilot.actor = &actor;
    actor.pilot = &pilot;
    actor.unit = &unit;
    actor.guid = unit.GetID();
    actor.unitType = type;
  }
  // A copy would keep pointers into the original. Declaring this also suppresses moves, so a
  // growing container has to hold characters through unique_ptr.
  ActionTestCharacter(const ActionTestCharacter&) = delete;
  ActionTestCharacter& operator=(const ActionTestCharacter&) = delete;

  const Kt::GUID& Guid() const { return unit.GetID(); }

  // Declared first and so destroyed last: the actor goes before it and releases its actions while
  // pilot and unit still exist.
  FakeUnit unit;
  FakeActionPilot pilot;
  FakeActionActor actor;
};

class FakePilotRegistry : public IPilotRegistry {
 public:
  struct SBroadcast {
    std::string kAction;
    uint8_t byParam;
  };

  // The former registry is read before this one takes its place. Nested registries have to be
  // destroyed in reverse order for the restore to come out right.
  FakePilotRegistry() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~FakePilotRegistry() override { SetCurrent(m_pkPrevious); }
  FakePilotRegistry(const FakePilotRegistry&) = delete;
  FakePilotRegistry& operator=(const FakePilotRegistry&) = delete;

  // Stores a pointer, so erase the entry if the character dies before the registry is last used. A
  // second character with the same GUID replaces the first.
  void Add(ActionTestCharacter& character) { pilots[character.Guid()] = &character.pilot; }

  IActionPilot* FindPilot(const Kt::GUID& guid) const override {
    const auto found = pilots.find(guid);
    return found != pilots.end() ? found->second : nullptr;
  }
  // Goes through the pilot, so an actor is found here when its pilot is registered and joined to
  // it.
  IActionActor* FindActor(const Kt::GUID& guid) const override {
    const IActionPilot* pilot = FindPilot(guid);
    return pilot != nullptr ? pilot->GetActor() : nullptr;
  }
  IActionPilot* GetPlayerPilot() const override { return player; }
  // Leaves `guid` untouched when there is no player.
  bool GetPlayerPilotGuid(Kt::GUID& guid) const override {
    if (player == nullptr) return false;
    guid = player->GetGuid();
    return true;
  }
  bool IsMyPlayer(const Kt::GUID& guid) const override { return player != nullptr && player->GetGuid() == guid; }
  bool IsMySummon(const CUnit* unit) const override { return unit != nullptr && summons.count(unit->GetID()) != 0; }
  bool FindUnitsInRange(uint32_t, const NiPoint3&, float, UNIT_PTR_ARRAY&) const override { return false; }
  // Copies the ID and parameter at once, so the record stays readable after the action goes back
  // to the pool. The action must not be null.
  bool Broadcast(IActionPilot*, QdAction* action, bool) override {
    broadcasts.push_back({action->GetID(), action->GetActionParam()});
    return true;
  }
  // Disabling a key leaves no trace in the record.
  void UpdateDirectionSlot(uint32_t ukey, bool enable) override {
    if (enable) directionKeys.push_back(ukey);
  }
  uint8_t GetSlotDirection() const override { return heldDirection; }
  bool IsHideBalloon() const override { return hideBalloon; }
  void RemoveReservePilotUnit(const Kt::GUID& guid, const char*, uint32_t) override { removedReserved.push_back(guid); }

  std::map<Kt::GUID, IActionPilot*> pilots;
  IActionPilot* player = nullptr;
  std::set<Kt::GUID> summons;
  std::vector<SBroadcast> broadcasts;
  std::vector<uint32_t> directionKeys;
  uint8_t heldDirection = 0;
  bool hideBalloon = false;
  std::vector<Kt::GUID> removedReserved;

 private:
  IPilotRegistry* m_pkPrevious;
};

// Drops the spatial arguments of a query: the area list and the target check decide what is found.
class FakeActionWorld : public IActionWorld {
 public:
  // One area query as asked.
  struct SQuery {
    // 0 to 3, depending on the RayCheck method called. Tests compare it with QdAction's constants,
    // so 3 has to equal FIND_BAR.
    int32_t iFindType;
    uint32_t uiGroups;
    int32_t iKinds;
    bool bUnique;
  };
  struct SArea {
    ActionTestCharacter* pkCharacter;
    float fDistance;
  };

  FakeActionWorld() : m_pkPrevious(GetCurrent()) { SetCurrent(this); }
  ~FakeActionWorld() override { SetCurrent(m_pkPrevious); }
  FakeActionWorld(const FakeActionWorld&) = delete;
  FakeActionWorld& operator=(const FakeActionWorld&) = delete;

  float GetAccumTime() const override { return accumTime; }
  NiNode* GetSceneRoot() const override { return nullptr; }
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID&) override { return false; }
  EStateTarget SetPuppetWorldEventState(const std::string&, int32_t, int64_t) override {
    return EStateTarget::NotFound;
  }
  EStateTarget SetRidableWorldEventState(const Kt::GUID&, int32_t, int64_t) override { return EStateTarget::NotFound; }
  bool SetActorHidden(const Kt::GUID&, bool) override { return false; }
  void RefreshNpcEventVisibility() override { ++npcEventRefreshes; }

  // Looks for the exact number and tests no bits: with 8226 in the set, a mask that shares some of
  // its bits is still answered false.
  bool IsGroundAttr(int32_t mask) const override { return groundMasks.count(mask) != 0; }
  int32_t GetDynamicAttr() const override { return dynamicAttr; }
  int32_t GetAttr() const override { return attr; }
  int32_t GetDifficultyLevel() const override { return difficulty; }
  // The four RayCheck methods differ here just in the find type they record: wide 0, floor sphere
  // 1, range 2, bar 3.
  void RayCheckObjectWidely(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&,
                            const NiPoint3&, uint32_t groups, float, float, int32_t kinds, bool unique,
                            IActionActor* caster) override {
    Query(candidates, 0, actionNo, groups, kinds, unique, caster);
  }
  void RayCheckObjectFloorSphere(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&,
                                 const NiPoint3&, uint32_t groups, float, int32_t kinds, bool unique,
                                 IActionActor* caster) override {
    Query(candidates, 1, actionNo, groups, kinds, unique, caster);
  }
  void RayCheckObjectRange(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&,
                           uint32_t groups, float, int32_t kinds, bool unique, IActionActor* caster) override {
    Query(candidates, 2, actionNo, groups, kinds, unique, caster);
  }
  void RayCheckObjectBar(QdSortedObjectList& candidates, int32_t actionNo, const NiPoint3&,
                         const NiPoint3&, uint32_t groups, float, float, int32_t kinds, bool unique,
                         IActionActor* caster) override {
    Query(candidates, 3, actionNo, groups, kinds, unique, caster);
  }
  // Records the start point but not the direction, so a test that cares about direction has to
  // look at it in rayAnswer.
  NiPoint3 ThrowRay(const NiPoint3& start, const NiPoint3& direction, float, int32_t, int32_t) override {
    rays.push_back(start);
    return rayAnswer ? rayAnswer(start, direction) : rayHit;
  }
  void PlaySoundAt(const std::string& soundID, const NiPoint3&, float, float, float) override {
    sounds.push_back(soundID);
  }
  void RemoveObjectOnNextUpdate(const Kt::GUID& guid) override { removed.push_back(guid); }
  void LockPhysX(bool enter) override { locks.push_back(enter); }
  // Searches this world's own `actors` map; a character added to the registry is not known here.
  IActionActor* FindActor(const Kt::GUID& guid) const override {
    const auto found = actors.find(guid);
    return found != actors.end() ? found->second : nullptr;
  }

  float accumTime = 0.0f;
  int npcEventRefreshes = 0;
  std::set<int32_t> groundMasks;
  int32_t dynamicAttr = 0;
  int32_t attr = 0;
  int32_t difficulty = 0;
  // What a query may return, with the distance to report. Distances are taken as given and have no
  // link to the actors' positions.
  std::vector<SArea> area;
  std::vector<SQuery> queries;
  NiPoint3 rayHit = NiPoint3(-1.0f, -1.0f, -1.0f);
  // Answers each ray when set, in place of rayHit.
  std::function<NiPoint3(const NiPoint3& start, const NiPoint3& direction)> rayAnswer;
  std::vector<NiPoint3> rays;
  std::vector<std::string> sounds;
  std::vector<Kt::GUID> removed;
  // Each take (true) and leave (false) of the physics lock.
  std::vector<bool> locks;
  std::map<Kt::GUID, IActionActor*> actors;

 private:
  // Records the query before filtering, so it counts even if nothing is found. No maximum is
  // applied here; that is left to the search.
  void Query(QdSortedObjectList& candidates, int32_t findType, int32_t actionNo, uint32_t groups,
             int32_t kinds, bool unique, IActionActor* caster) {
    queries.push_back({findType, groups, kinds, unique});
    for (const SArea& entry : area) {
      // For action numbers below 1 the check is skipped and the area passes unfiltered.
      if (actionNo >= 1 && !QdAction::IsTargetable(actionNo, &entry.pkCharacter->actor, caster)) continue;
      // With unique, a GUID already among the candidates is not added again, whether it came from
      // this list or from the caller. Without it, repeated area entries stay.
      if (unique && IsInSortedObject(candidates, entry.pkCharacter->Guid())) continue;
      AddSortedObject(candidates, entry.pkCharacter->Guid(), entry.fDistance);
    }
  }

  IWorld* m_pkPrevious;
};

// Skill and effect definitions of the hub for one test.
class ActionSkillTable {
 public:
  // Tests fill this by position, so a new field belongs at the end: in {3001, 1, 1, 0x2, 0, name,
  // abilities, 0, 0, 120} the 120 is iRange.
  struct SSkill {
    int32_t iSkillNo = 0;
    uint8_t byLevel = 1;
    uint8_t byType = 0;
    int32_t iTargetType = 0;
    int32_t iEffectNo = 0;
    std::wstring kActionName;
    std::vector<std::pair<int32_t, int32_t>> kAbils;
    int32_t iCastTime = 0;
    int32_t iCoolTime = 0;
    int16_t iRange = 0;
    int32_t iWeaponLimit = 0;
    // The level of the user the skill asks (its ability 7261).
    int16_t iNeedsLevel = 0;
    int32_t iCommand = 0;
  };

  // The hub is a singleton and would otherwise carry the definitions into the next test.
  ~ActionSkillTable() {
    Hub().GetSkillDefMgr().Clear();
    Hub().GetEffectDefMgr().Clear();
  }

  // Changes just this table's maps; the hub sees the skill on Build. Adding a number again
  // replaces both its rows.
  void Add(const SSkill& skill) {
    tagTblDefSkill row;
    row.m0 = skill.iSkillNo;
    row.m4 = skill.byLevel;
    row.m77 = skill.byType;
    row.m78[0] = -1;
    row.m96[0] = skill.iWeaponLimit;
    // The number of the skill's level 1, given that levels are numbered in sequence: 3003 at level
    // 3 gives 3001.
    row.m96[2] = skill.iSkillNo - skill.byLevel + 1;
    row.m96[3] = skill.iTargetType;
    row.m130[0] = skill.iEffectNo;
    row.m130[1] = skill.iCommand;
    row.m114[0] = skill.iCastTime;
    row.m114[1] = skill.iCoolTime;
    row.m112 = skill.iRange;
    row.m126[0] = skill.iNeedsLevel;
    // The row holds the name as 16-bit units, low byte first: 'a' (0x61) becomes 61 00. Longer
    // names are cut at 30 characters.
    for (size_t i = 0; i < skill.kActionName.size() && i < 30; ++i) {
      row.m17[2 * i] = static_cast<uint8_t>(skill.kActionName[i] & 0xFF);
      row.m17[2 * i + 1] = static_cast<uint8_t>(skill.kActionName[i] >> 8);
    }
    // Joins the skill to its ability row, which is stored under the same number.
    row.abilRows[0] = skill.iSkillNo;
    tagTblDefSkillAbil abil;
    abil.rowNo = skill.iSkillNo;
    // Ten pairs are taken at most; further ones are dropped.
    for (size_t i = 0; i < skill.kAbils.size() && i < 10; ++i) {
      abil.abilType[i] = skill.kAbils[i].first;
      abil.abilValue[i] = skill.kAbils[i].second;
    }
    m_kRows[tagTBL_KEY<int>(skill.iSkillNo)] = row;
    m_kAbils[tagTBL_KEY<int>(skill.iSkillNo)] = abil;
  }
  void AddEffect(int32_t effectNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    m_kEffects.Add(effectNo, 1, abils);
  }
  // Builds both managers, so a test without effects hands over an empty effect table. A refused
  // build is reported as a failed expectation and the test goes on.
  void Build() {
    EXPECT_TRUE(Hub().GetSkillDefMgr().Build(m_kRows, m_kAbils));
    EXPECT_TRUE(Hub().GetEffectDefMgr().Build(m_kEffects.rows, m_kEffects.abilRows));
  }

 private:
  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  CSkillDefMgr::CONT_ROW m_kRows;
  CSkillDefMgr::CONT_ABIL_ROW m_kAbils;
  UnitEffectDefRows m_kEffects;
};

// The fakes together; action documents come through the services.
class ActionTest : public ::testing::Test {
 protected:
  // Runs after the members of the derived fixture are gone, so their characters have released
  // their actions, and before the members below go, so the pool is emptied while definitions,
  // world and registry still exist.
  ~ActionTest() override {
    QdActionPool::Instance().Destroy();
    ActionSeams::Get() = ActionSeams();
  }

  void AddActionXml(const std::string& name, const std::string& text) { services.AddDocument(name, text); }

  // Destruction runs in reverse: registry and world step down first, then the table clears the
  // hub, and the services go last.
  ClientServicesRecorder services;
  ActionSkillTable skills;
  FakeActionWorld world;
  FakePilotRegistry registry;
};
