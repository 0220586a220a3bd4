/*
 * Keeps the pilots by GUID, owns them, and caches which one is the player's. NewPilot joins a
 * pilot with its world object and unit and puts it in the map, or leaves that to InsertPilot when
 * units are added on a thread. The map is searched under the read lock and changed under the write
 * lock, but a returned pointer is not covered by the lock and is good only until its pilot is
 * removed. SetPlayerPilot fills the cached player pointers together, and removing or clearing the
 * player drops them together.
 */
#include <string>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorRuleNumbers.h"
#include "client/actor/ActorServices.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiLogger.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

// At 0 NewPilot registers the pilot itself; at 1 that is left to InsertPilot, which asserts this
// value.
std::atomic<int32_t> g_iUseAddUnitThread{0};

namespace {

constexpr int32_t kPlayerKind = 1;
constexpr uint16_t kAbilGender = 3;

std::string RegistryGuidText(const Kt::GUID& guid) { return MB(guid.str()); }

void RegistryAssert(const char* function, int line, const char* expression) {
  client::AssertLine(function, line, expression);
}

// NO_ACTOR is kept apart from OTHER because the searches stop at it: FindPilotInRange then returns
// null, and CollectUnitsInRange keeps what it has gathered so far.
enum class PilotRangeMatch { OTHER, IN_RANGE, NO_ACTOR };

// A pilot whose unit is of exactly the type: its actor within the range of
// the point or not, or no actor at all (which ends a search).
PilotRangeMatch MatchInRange(const QdPilot& pilot, uint32_t unitType, const NiPoint3& point, float range) {
  const CUnit* unit = pilot.GetUnit();
  if (unit == nullptr || unit->UnitType() != unitType) return PilotRangeMatch::OTHER;
  const auto* actor = dynamic_cast<const QdActor*>(pilot.GetWorldObject());
  if (actor == nullptr) return PilotRangeMatch::NO_ACTOR;
  // The distance counts height as well, and the limit itself is outside: with a range of 10, an
  // actor exactly 10 away does not match.
  return (actor->GetWorldTranslate() - point).Length() < range ? PilotRangeMatch::IN_RANGE : PilotRangeMatch::OTHER;
}

// Class 58 refreshes its action-slot animations when it becomes the player.
constexpr int32_t kSlotRefreshClass = 58;

}  // namespace

QdPilotMan& QdPilotMan::Get() { return Kt::TSingleton<QdPilotMan>::Instance(); }

// Makes the world object, the pilot and the unit in that order and returns null if one of them
// fails. While g_iUseAddUnitThread is not 0 the returned pilot is not in the map yet, so FindPilot
// does not find it until InsertPilot has run.
QdPilot* QdPilotMan::NewPilot(const Kt::GUID& guid, int32_t classNo, int32_t gender, const char* param) {
  // This spares the work for a known GUID but does not reserve it: the lock is released when
  // FindPilot returns, so RegisterPilot tests again as it inserts.
  if (FindPilot(guid) != nullptr) {
    NiLogger(12, "[QdPilotMan] Request NewPilot(%s) but already exists.(%d,%d)\n", RegistryGuidText(guid).c_str(),
             classNo, gender);
    return nullptr;
  }
  CLASS_PATH path;
  if (!GetClassPath(classNo, gender, path)) {
    client::Error("QdPilotMan::NewPilot", "[QdPilotMan] GetClassID failed(%d,%d)\n", classNo, gender);
    return nullptr;
  }
  PilotSeams& seams = Kt::TSingleton<PilotSeams>::Instance();
  QdIWorldObject* object = seams.createWorldObject ? seams.createWorldObject(path.first, kPlayerKind, param) : nullptr;
  if (object == nullptr) {
    client::Error("QdPilotMan::NewPilot", "[QdPilotMan] Create NewWorldObject(%s)(%s) failed(%d,%d)\n",
                  RegistryGuidText(guid).c_str(), path.first.c_str(), classNo, gender);
    return nullptr;
  }
  QdPilot* pilot = object->GetPilot();
  // A world object may bring its own pilot, which is then reused. The flag records whose pilot it
  // is, because discard may delete only one that was made here.
  const bool madeHere = pilot == nullptr;
  if (madeHere) {
    if (!path.second.empty() && seams.loadPilot) pilot = seams.loadPilot(path.second);
    // A plain pilot stands in when the class has no pilot path, no loader is installed or the
    // loader returns null.
    if (pilot == nullptr) pilot = new QdPilot;
    pilot->SetWorldObject(object);
    object->SetPilot(pilot);
  }
  pilot->SetObjectKind(kPlayerKind);
  object->SetObjectKind(kPlayerKind);

  // Whatever was made here goes again when the pilot cannot be completed.
  auto discard = [&]() -> QdPilot* {
    if (!madeHere) return nullptr;
    // The object must let go of the pilot before the delete, or it would be released while still
    // pointing at freed memory.
    object->SetPilot(nullptr);
    delete pilot;
    if (seams.releaseWorldObject) seams.releaseWorldObject(object);
    return nullptr;
  };
  CUnit* unit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid);
  if (unit == nullptr) {
    client::OutputDebug("g_kTotalObjMgr.CreateUnit(UT_PLAYER, rkGuid) Failed\n");
    NiLogger(9, "[QdPilotMan] pkUnit is NULL\n");
    return discard();
  }
  // The class alone, with no level yet: stored as it is, without the class
  // change that would look the class up at level 0. A player keeps its
  // class in a record of its own, which the base setter does not reach.
  if (auto* player = dynamic_cast<QdPlayer*>(unit)) {
    player->SetClassOrLevelRaw(kAbilClass, classNo);
  } else {
    // Naming CUnit in the call bypasses an override in a derived class, so the value goes straight
    // to the base setter.
    unit->CUnit::SetAbil(kAbilClass, classNo, false, false);
  }
  unit->SetAbil(kAbilGender, gender, false, false);
  // The unit is set before registration, so whoever finds the pilot in the map finds it with its
  // unit.
  pilot->SetUnit(unit);
  if (g_iUseAddUnitThread == 0 && !RegisterPilot(guid, pilot, "NoThread")) return discard();
  return pilot;
}

// On true the registry owns the pilot; on false it still belongs to the caller, which has to
// dispose of it as NewPilot does with discard. The last parameter only names the route in the log.
bool QdPilotMan::RegisterPilot(const Kt::GUID& guid, QdPilot* pilot, const char* how) {
  Kt::CAutoLock lock(m_kPilotLock, true);
  // Emplace is test and insert in one step under the write lock: an entry already there is left
  // alone and second is false, so two threads cannot both register one GUID.
  if (!m_kPilots.emplace(guid, pilot).second) {
    NiLogger(9, "[QdPilotMan] %s pilot is already exist in list - By %s\n", RegistryGuidText(guid).c_str(), how);
    return false;
  }
  // The registry deletes what it holds; an actor that made the pilot from
  // its definition lets go of it.
  if (auto* actor = pilot != nullptr ? dynamic_cast<QdActor*>(pilot->GetWorldObject()) : nullptr) {
    actor->HandOverOwnPilot(pilot);
  }
  return true;
}

// The second half of the threaded mode, in which NewPilot leaves the map alone. False means that
// the GUID was taken and the pilot remains the caller's.
bool QdPilotMan::InsertPilot(const Kt::GUID& guid, QdPilot* pilot) {
  if (g_iUseAddUnitThread != 1) RegistryAssert("QdPilotMan::InsertPilot", __LINE__, "g_iUseAddUnitThread == 1");
  return RegisterPilot(guid, pilot, "Thread");
}

// Null means no entry, or an entry that holds null, which RegisterPilot lets in. The lock is taken
// in here, and the methods of this class call it without holding the lock themselves.
QdPilot* QdPilotMan::FindPilot(const Kt::GUID& guid) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  const auto found = m_kPilots.find(guid);
  return found != m_kPilots.end() ? found->second : nullptr;
}

QdIWorldObject* QdPilotMan::FindActor(const Kt::GUID& guid) const {
  const QdPilot* pilot = FindPilot(guid);
  return pilot != nullptr ? pilot->GetWorldObject() : nullptr;
}

// A walk over the map, as names are not its key. If two units share a name, the one first in GUID
// order is returned; pilots without a unit are skipped.
QdPilot* QdPilotMan::FindPilotByName(const std::wstring& name, bool skipPlayer) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  for (const auto& entry : m_kPilots) {
    QdPilot* pilot = entry.second;
    if (pilot == nullptr || pilot->GetUnit() == nullptr || (skipPlayer && pilot == m_pkPlayerPilot)) continue;
    if (pilot->GetUnit()->GetName() == name) return pilot;
  }
  return nullptr;
}

// Returns the first match in GUID order, which need not be the nearest one.
QdPilot* QdPilotMan::FindPilotInRange(uint32_t unitType, const NiPoint3& point, float range) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  for (const auto& entry : m_kPilots) {
    if (entry.second == nullptr) continue;
    const PilotRangeMatch match = MatchInRange(*entry.second, unitType, point, range);
    if (match == PilotRangeMatch::NO_ACTOR) return nullptr;
    if (match == PilotRangeMatch::IN_RANGE) return entry.second;
  }
  return nullptr;
}

// Appends to the caller's list and returns whether the list holds anything, so pass it in empty to
// learn whether something was found.
bool QdPilotMan::CollectUnitsInRange(uint32_t unitType, const NiPoint3& point, float range,
                                     std::vector<CUnit*>& units) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  for (const auto& entry : m_kPilots) {
    if (entry.second == nullptr) continue;
    const PilotRangeMatch match = MatchInRange(*entry.second, unitType, point, range);
    if (match == PilotRangeMatch::NO_ACTOR) break;
    if (match == PilotRangeMatch::IN_RANGE) units.push_back(entry.second->GetUnit());
  }
  return !units.empty();
}

// Tests a mask through IsUnitType, whereas the range searches compare with one exact type. Like
// them it appends to the list it is given.
bool QdPilotMan::CollectUnits(uint32_t unitTypeMask, std::vector<CUnit*>& units) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  for (const auto& entry : m_kPilots) {
    CUnit* unit = entry.second != nullptr ? entry.second->GetUnit() : nullptr;
    if (unit != nullptr && unit->IsUnitType(unitTypeMask)) units.push_back(unit);
  }
  return !units.empty();
}

// Works in two stages: the entry leaves the map under the write lock, and the pilot is deleted
// after the lock is released, so its destructor does not run with the registry locked.
bool QdPilotMan::RemovePilot(const Kt::GUID& guid) {
  QdPilot* removing = nullptr;
  {
    Kt::CAutoLock lock(m_kPilotLock, true);
    const auto found = m_kPilots.find(guid);
    if (found == m_kPilots.end()) return false;
    removing = found->second;
    // The cached pointers would dangle after the delete below. The stored GUID is kept, so
    // SetPlayerPilot can find the same player again when it is given a null GUID.
    if (removing != nullptr && removing == m_pkPlayerPilot) {
      NiLogger(12, "[QdPilotMan] RemovePilot(my actor,%s)\n", RegistryGuidText(guid).c_str());
      m_pkPlayerPilot = nullptr;
      m_pkPlayerUnit = nullptr;
      m_pkPlayerActor = nullptr;
      m_pkPlayerWorld = nullptr;
      m_bSet = false;
    }
    m_kPilots.erase(found);
  }
  if (removing == nullptr) RegistryAssert("QdPilotMan::RemovePilot", __LINE__, "removingPilot");
  // The effects are told while the pilot still exists, just before it is deleted.
  ForgetEffects(guid);
  delete removing;
  return true;
}

void QdPilotMan::ClearAllPilots() {
  std::map<Kt::GUID, QdPilot*> pilots;
  {
    Kt::CAutoLock lock(m_kPilotLock, true);
    // Swapping the map out keeps the lock short, and a lookup made during the deletes finds an
    // empty registry instead of a pilot already freed.
    pilots.swap(m_kPilots);
  }
  for (auto& entry : pilots) {
    ForgetEffects(entry.first);
    delete entry.second;
  }
  ClearPlayer();
}

void QdPilotMan::ForgetEffects(const Kt::GUID& guid) {
  const auto& forget = ActorServices::Get().forgetEffectPilot;
  if (forget) forget(guid);
}

// The GUID is stored before the lookup, so it stays set when there is no such pilot yet and the
// result is false. GetPlayerPilotGuid can then still answer for a reserved pilot.
bool QdPilotMan::SetPlayerPilot(const Kt::GUID& guid) {
  // A null GUID goes on with the one stored before.
  if (guid == Kt::GUID::NullData()) {
    RegistryAssert("QdPilotMan::SetPlayerPilot", __LINE__, "NULL");
  } else {
    m_kPlayerPilotGuid = guid;
  }
  const Kt::GUID playerGuid = m_kPlayerPilotGuid;
  QdPilot* pilot = FindPilot(playerGuid);
  if (pilot == nullptr) {
    NiLogger(8, "[QdPilotMan] SetPlayerPilot: player is not exit(%s)\n", RegistryGuidText(playerGuid).c_str());
    return false;
  }
  m_pkPlayerPilot = pilot;
  m_pkPlayerUnit = pilot->GetUnit();
  if (m_pkPlayerUnit == nullptr || m_pkPlayerUnit->UnitType() != UT_PLAYER) {
    RegistryAssert("QdPilotMan::SetPlayerPilot", __LINE__, "m_pkPlayerUnit");
  }
  m_pkPlayerActor = pilot->GetWorldObject();
  if (m_pkPlayerActor == nullptr) RegistryAssert("QdPilotMan::SetPlayerPilot", __LINE__, "m_pkPlayerActor");
  // The world is the current one, not one asked of the actor; without an actor it stays null.
  m_pkPlayerWorld = m_pkPlayerActor != nullptr ? IWorld::GetCurrent() : nullptr;
  m_bSet = true;
  if (auto* actor = dynamic_cast<QdActor*>(m_pkPlayerActor)) {
    if (m_pkPlayerUnit != nullptr && m_pkPlayerUnit->GetAbil(kAbilClass) == kSlotRefreshClass) {
      actor->PreloadSlotSequences();
    }
    // Only a control unit has skill sets to give to the actor, so other units leave those of the
    // actor as they are.
    if (const auto* control = dynamic_cast<const QdControlUnit*>(m_pkPlayerUnit)) {
      actor->GetSkillSetPlayer().SetSkillSets(control->GetMySkill().GetSkillSet());
    }
  }
  pilot->RegisterInputKeys();
  ResetDirectionSlots(true);
  if (m_pkPlayerWorld != nullptr) m_pkPlayerWorld->RefreshNpcEventVisibility();
  const PilotSeams& seams = Kt::TSingleton<PilotSeams>::Instance();
  // The argument is tested here and not the stored GUID, so going on with the earlier player does
  // not announce it again.
  if (seams.playerSet && guid != Kt::GUID::NullData()) seams.playerSet(guid);
  return true;
}

// Compares the cached pointers with each other and with the map, reports each mismatch and changes
// nothing. Before a player is set there is nothing to compare. With withWorld the test for a null
// unit is left out and the current world is compared as well.
void QdPilotMan::CheckPlayer(bool withWorld) const {
  if (!m_bSet) return;
  const char* function = withWorld ? "QdPilotMan::GetPlayerWorld" : "QdPilotMan::GetPlayer";
  if (m_pkPlayerPilot == nullptr) RegistryAssert(function, __LINE__, "m_pkPlayerPilot");
  if (m_pkPlayerActor == nullptr) RegistryAssert(function, __LINE__, "m_pkPlayerActor");
  if (m_pkPlayerWorld == nullptr) RegistryAssert(function, __LINE__, "m_pkPlayerWorld");
  if (!withWorld && m_pkPlayerUnit == nullptr) RegistryAssert(function, __LINE__, "m_pkPlayerUnit");
  if (FindPilot(m_kPlayerPilotGuid) != m_pkPlayerPilot) {
    RegistryAssert(function, __LINE__, "FindPilot(PlayerPilotGuid()) == m_pkPlayerPilot");
  }
  if (m_pkPlayerPilot == nullptr || m_pkPlayerPilot->GetWorldObject() != m_pkPlayerActor) {
    RegistryAssert(function, __LINE__, "m_pkPlayerPilot && m_pkPlayerPilot->GetWorldObject() == m_pkPlayerActor");
  }
  if (m_pkPlayerPilot == nullptr || m_pkPlayerPilot->GetUnit() != m_pkPlayerUnit) {
    RegistryAssert(function, __LINE__, "m_pkPlayerPilot && m_pkPlayerPilot->GetUnit() == m_pkPlayerUnit");
  }
  if (withWorld && (m_pkPlayerActor == nullptr || IWorld::GetCurrent() != m_pkPlayerWorld)) {
    RegistryAssert(function, __LINE__, "m_pkPlayerActor && m_pkPlayerActor->GetWorld() == m_pkPlayerWorld");
  }
}

QdPilot* QdPilotMan::GetPlayerPilot() const {
  CheckPlayer(false);
  return m_pkPlayerPilot;
}

CUnit* QdPilotMan::GetPlayerUnit() const {
  CheckPlayer(false);
  return m_pkPlayerUnit;
}

// Reads under the lock because RemovePilot clears the unit pointer under it. Without a player unit
// the result is an empty GUID.
Kt::GUID QdPilotMan::GetPlayerUnitGuid() const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  return m_pkPlayerUnit != nullptr ? m_pkPlayerUnit->GetID() : Kt::GUID();
}

QdIWorldObject* QdPilotMan::GetPlayerActor() const {
  CheckPlayer(false);
  return m_pkPlayerActor;
}

IWorld* QdPilotMan::GetPlayerWorld() const {
  CheckPlayer(true);
  return m_pkPlayerWorld;
}

// Writes guid only when it returns true. A found pilot must have a unit and carry the stored GUID;
// if none is found, a reservation is enough, so true does not promise that FindPilot will succeed.
bool QdPilotMan::GetPlayerPilotGuid(Kt::GUID& guid) {
  if (m_kPlayerPilotGuid == Kt::GUID::NullData()) return false;
  if (const QdPilot* pilot = FindPilot(m_kPlayerPilotGuid)) {
    if (pilot->GetUnit() == nullptr || pilot->GetGuid() != m_kPlayerPilotGuid) {
      RegistryAssert("QdPilotMan::GetPlayerPilotGuid", __LINE__, "NULL");
      NiLogger(9, "[QdPilotMan] GetPlayerPilotGuid : player is not equal(%s, %s)\n",
               RegistryGuidText(m_kPlayerPilotGuid).c_str(),
               RegistryGuidText(pilot->GetUnit() != nullptr ? pilot->GetGuid() : Kt::GUID::NullData()).c_str());
      return false;
    }
    guid = m_kPlayerPilotGuid;
    return true;
  }
  if (IsReservedPilot(m_kPlayerPilotGuid)) {
    guid = m_kPlayerPilotGuid;
    return true;
  }
  RegistryAssert("QdPilotMan::GetPlayerPilotGuid", __LINE__, "NULL");
  NiLogger(9, "[QdPilotMan] GetPlayerPilotGuid : %s player is not exist in list\n",
           RegistryGuidText(m_kPlayerPilotGuid).c_str());
  return false;
}

// Compares the stored GUID alone, so it works before the pilot exists. While no player is stored,
// a null GUID matches.
bool QdPilotMan::IsMyPlayer(const Kt::GUID& guid) const {
  if (guid != m_kPlayerPilotGuid) return false;
  if (m_bSet && m_kPlayerPilotGuid == Kt::GUID::NullData()) {
    RegistryAssert("QdPilotMan::IsMyPlayer", __LINE__, "m_bSet == false || m_kPlayerPilotGuid != Kt::GUID::NullData()");
  }
  return true;
}

void QdPilotMan::ClearPlayer() {
  if (m_kPlayerPilotGuid.IsNotNull()) {
    const PilotSeams& seams = Kt::TSingleton<PilotSeams>::Instance();
    // Called before the GUID is wiped below, since the callee is told which player is going.
    if (seams.playerForgotten) seams.playerForgotten(m_kPlayerPilotGuid);
  }
  m_dwLastBroadcast = 0;
  m_kPlayerPilotGuid = Kt::GUID::NullData();
  m_kKeyLocks.clear();
  m_kMoveLocks.clear();
  m_bInputLocked = false;
  m_pkPlayerPilot = nullptr;
  m_pkPlayerUnit = nullptr;
  m_pkPlayerActor = nullptr;
  m_pkPlayerWorld = nullptr;
  m_bSet = false;
}

// ClearPlayer wipes the GUID, so it is saved and put back. The playerForgotten call is still made,
// and SetPlayerPilot can later find the player by the kept GUID.
void QdPilotMan::ClearPlayerKeepingName() {
  const Kt::GUID kept = m_kPlayerPilotGuid;
  ClearPlayer();
  m_kPlayerPilotGuid = kept;
}
