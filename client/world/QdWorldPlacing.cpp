// Placing a unit of the game rules in the world: its pilot and object, the
// set-up its unit type asks for, and a player's arrival.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiQuaternion.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdNpc.h"

namespace {

constexpr uint16_t kAbilClass = 2;
constexpr uint16_t kAbilReAdded = 812;
constexpr uint16_t kAbilRegisterGuid = 817;
constexpr uint16_t kAbilScale = 3045;
constexpr uint16_t kAbilFacing = 3180;
constexpr uint16_t kAbilFaceAsCaller = 3189;
constexpr uint16_t kAbilHidden = 1003;
// The value of ability 3180 that leaves the facing alone. Zero is not such a value: it still sets
// a rotation, with a turn of nothing.
constexpr int32_t kNoFacing = 255;
constexpr uint8_t kDefaultLooking = 8;
constexpr uint8_t kRidingLooking = 2;
constexpr float kFullTurn = 6.2831855f;
constexpr uint16_t kAbilHouseDressed = 3;
constexpr uint32_t kLiftSummonLimit = 0x2;
constexpr int32_t kInteriorHouseClass = 1000;
// A mask tested with a bitwise and against the unit type, which works because each type is a bit
// of its own.
constexpr uint32_t kReEquippedKinds = UT_MONSTER | UT_SUMMONED | UT_ENTITY;  // 322
// Kinds passed to GetReservedActionName. Monsters and NPCs use the idle, summoned units and
// sub-players the opening.
enum EReservedAction : int32_t { kReservedIdle = 0, kReservedOpening = 1 };

std::string PlacingGuidText(const Kt::GUID& kGuid) { return MB(kGuid.str()); }

// Maps a unit type to the object group it is stored under. Boss monsters share the group of
// monsters, sub-players that of summoned units, and custom units that of entities. An unknown type
// gives OGT_NONE, which PlaceNewObject asserts on but still passes to AddObject.
int32_t ObjectGroupOf(uint32_t uiType) {
  switch (uiType) {
    case UT_PLAYER:
      return QdWorld::OGT_PLAYER;
    case UT_MONSTER:
    case UT_BOSSMONSTER:
      return QdWorld::OGT_MONSTER;
    case UT_GROUNDBOX:
      return QdWorld::OGT_DROPBOX;
    case UT_PET:
      return QdWorld::OGT_PET;
    case UT_NPC:
      return QdWorld::OGT_NPC;
    case UT_SUMMONED:
    case UT_SUB_PLAYER:
      return QdWorld::OGT_SUMMONED;
    case UT_ENTITY:
    case UT_CUSTOM_UNIT:
      return QdWorld::OGT_ENTITY;
    case UT_OBJECT:
      return QdWorld::OGT_OBJECT;
    case UT_MYHOME:
      return QdWorld::OGT_MYHOME;
    default:
      return QdWorld::OGT_NONE;
  }
}

// The object kind a placed unit's object takes; -1 leaves it.
int32_t ObjectKindOf(uint32_t uiType) {
  // Summoned units, map objects and homes reach the default, so FinishActor does not touch their
  // object kind.
  switch (uiType) {
    case UT_PLAYER:
      return 1;
    case UT_NPC:
      return 2;
    case UT_PET:
      return 3;
    case UT_MONSTER:
      return 4;
    case UT_BOSSMONSTER:
      return 5;
    case UT_GROUNDBOX:
      return 8;
    case UT_ENTITY:
    case UT_CUSTOM_UNIT:
      return 9;
    case UT_SUB_PLAYER:
      return 11;
    default:
      return -1;
  }
}

NiPoint3 UnitPosition(const CUnit& kUnit) {
  const POINT3& kPos = kUnit.GetPos();
  return NiPoint3(kPos.x, kPos.y, kPos.z);
}

// Transits to the reserved action at once, whereas QueueReserved only reserves it. Both do nothing
// when the actor has no name for that kind.
void StartReserved(QdActor& kActor, int32_t iKind) {
  if (const char* pcName = kActor.GetReservedActionName(iKind)) kActor.TransitAction(pcName, true, nullptr, 0, false);
}

void QueueReserved(QdActor& kActor, int32_t iKind) {
  if (const char* pcName = kActor.GetReservedActionName(iKind)) kActor.ReserveTransitAction(pcName, 0);
}

// Turned about the vertical axis by the degrees of ability 3180, on a scale
// of a full turn per 180 (90 is a half turn).
void TurnByFacing(QdActor& kActor, int32_t iDegrees) {
  NiMatrix3 kTurn;
  // A value of 45 gives 0.25 times 6.2831855, about 1.57 radians, which is a quarter turn.
  kTurn.SetRotationAboutZ(static_cast<float>(iDegrees) / 180.0f * kFullTurn);
  NiQuaternion kRotation;
  kRotation.FromRotation(kTurn);
  kActor.SetRotate(kRotation, true);
}

}  // namespace

namespace {

// The world position of a node below the named root; logged when missing.
bool FindBelowRoot(const std::map<std::string, NiPointer<NiNode>>& kRoots, const char* pcRoot, const char* pcWhat,
                   const char* pcName, const std::string& kWorldID, NiPoint3& kOut) {
  // A null name fails silently, while a missing root or node is logged. In all these cases kOut
  // keeps its value, so the caller's fallback position survives.
  if (pcName == nullptr) return false;
  const auto kRoot = kRoots.find(pcRoot);
  NiAVObject* pkNode = kRoot != kRoots.end() && kRoot->second != nullptr
                           ? kRoot->second->FindByName(NiFixedString(pcName))
                           : nullptr;
  if (pkNode == nullptr) {
    NiLogger(8, "can't find %s %s name in %s world\n", pcWhat, pcName, kWorldID.c_str());
    return false;
  }
  kOut = pkNode->GetWorldTranslate();
  return true;
}

}  // namespace

// On failure kOut is left unchanged; PlaceNewObject depends on this when it ignores the result.
bool QdWorld::FindSpawnLoc(const char* pcName, NiPoint3& kOut) const {
  return FindBelowRoot(m_kNamedRoots, "char_spawns", "spawn", pcName, GetID(), kOut);
}

bool QdWorld::FindTriggerLoc(const char* pcName, NiPoint3& kOut) const {
  return FindBelowRoot(m_kNamedRoots, "triggers", "trigger", pcName, GetID(), kOut);
}

namespace {

// A new object goes to its unit's position (a unit at the origin to the
// first spawn point) in its unit type's object group.
bool PlaceNewObject(QdWorld& kWorld, CUnit& kUnit, QdPilot& kPilot, QdIWorldObject& kObject, uint32_t uiType,
                    const Kt::GUID& kCaller) {
  kObject.BeforeUse();
  NiPoint3 kPosition = UnitPosition(kUnit);
  // An exact comparison: only a position of precisely zero on all three axes is taken as not set.
  // If the map has no char_spawn_1 either, the object is placed at the origin.
  if (kPosition == NiPoint3::ZERO) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "Not Correct Location in AddUnit");
    kWorld.FindSpawnLoc("char_spawn_1", kPosition);
  }
  const int32_t iGroup = ObjectGroupOf(uiType);
  if (iGroup == QdWorld::OGT_NONE) client::AssertLine("QdWorld::AddUnit", __LINE__, "kGroup != OGT_NONE");
  QdWorld::SAddObjectInfo kInfo;
  kInfo.kGuid = kUnit.GetID();
  kInfo.pkObject = &kObject;
  // Points at a local variable, so the position is valid only for the duration of the AddObject
  // call.
  kInfo.pkPosition = &kPosition;
  kInfo.iGroup = iGroup;
  // Refused when the GUID is already in the object container. AddUnit then returns null, and the
  // set-up by unit type is skipped.
  if (!kWorld.AddObject(kInfo)) {
    NiLogger(8, "[QdWorld] AddUnit %s(%s,%d) - already in object container\n", PlacingGuidText(kUnit.GetID()).c_str(),
             MB(kPilot.GetName()).c_str(), static_cast<int32_t>(uiType));
    return false;
  }
  auto* pkActor = dynamic_cast<QdActor*>(&kObject);
  // Objects that are not actors are finished once added; what follows concerns facing, animation
  // and name.
  if (pkActor == nullptr) return true;
  // A zero moving direction means none was given yet, and only then is one derived from the unit.
  // An actor that already has a direction keeps it.
  if (pkActor->GetMovingDir() == NiPoint3::ZERO) {
    // Locks the actor to two directions unless the map's settings allow free movement for this
    // unit type. SetUpByType runs later and lifts the lock for pets, summoned units and
    // sub-players.
    pkActor->SetLockBidirection(!kWorld.GetFileSettings().IsFreeDirection(uiType));
    pkActor->FindPathNormal(false);
    // The facing code is the low byte of the unit's front direction.
    const auto byFacing = static_cast<uint8_t>(kUnit.GetFrontDirection() & 0xFF);
    uint8_t byLooking = byFacing != 0 ? byFacing : kDefaultLooking;
    // The local player's riding actor always takes the riding direction, whatever its unit says.
    if (pkActor->IsMyActor() && pkActor->IsRidingPet()) byLooking = kRidingLooking;
    pkActor->SetLookingDirection(byLooking, false);
    pkActor->SetMovingDir(pkActor->GetMovingDir());
  }
  // A map object that plays no animation yet stands idle.
  if (dynamic_cast<QdObject*>(pkActor) != nullptr && pkActor->GetAniSequenceID() == -1) {
    pkActor->SetTargetAnimation("idle_01", true, true);
  }
  QdIWorldObject* pkCallerActor = Kt::TSingleton<QdPilotMan>::Instance().FindActor(kCaller);
  auto* pkCaller = dynamic_cast<QdActor*>(pkCallerActor);
  // The caller's direction goes before the unit's own facing. If the unit asks for it but the
  // caller has no actor in the world, ability 3180 decides instead.
  if (kUnit.GetAbil(kAbilFaceAsCaller) == 1 && pkCaller != nullptr) {
    pkActor->SetMovingDir(pkCaller->GetMovingDir());
  } else if (kUnit.GetAbil(kAbilFacing) != kNoFacing) {
    TurnByFacing(*pkActor, kUnit.GetAbil(kAbilFacing));
  }
  pkActor->UpdateName(std::wstring());
  return true;
}

// An object placed before moves to the floor under its unit's new position.
void MoveExistingObject(CUnit& kUnit, const QdPilot& kPilot, QdIWorldObject& kObject, uint32_t uiType) {
  NiPoint3 kFloor = UnitPosition(kUnit);
  NiPoint3 kFound;
  // The floor under a box is searched from where the object is now; the unit's position serves
  // only when no floor is found there.
  if (uiType == UT_GROUNDBOX) {
    const NiPoint3 kBefore = kObject.GetTranslate();
    if (QdWorldServices::Get().FindFloor(kBefore, kFound)) kFloor = kFound;
    // Applied to either result: a height of 100 places the box at 75.
    kFloor.z -= 25.0f;
    kObject.SetTranslate(kFloor);
    NiLogger(12, "[QdWorld] AddUnitPosChange(%f,%f,%f) before(%f,%f,%f)\n", kFloor.x, kFloor.y, kFloor.z, kBefore.x,
             kBefore.y, kBefore.z);
    return;
  }
  // Pets, map objects, homes and the other kinds stay where they are.
  switch (uiType) {
    case UT_PLAYER:
    case UT_MONSTER:
    case UT_NPC:
    case UT_BOSSMONSTER:
    case UT_SUMMONED:
    case UT_ENTITY:
    case UT_SUB_PLAYER:
    case UT_CUSTOM_UNIT:
      break;
    default:
      return;
  }
  auto* pkActor = dynamic_cast<QdActor*>(&kObject);
  if (pkActor == nullptr) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkActor");
    return;
  }
  // AddUnit has already given the pilot its new unit, so the gauge shows the values just received.
  if (IEnergyGauge* pkGauge = pkActor->GetHPGaugeBar()) pkGauge->Refresh(kPilot.GetUnit());
  pkActor->ShowEntityLifeTime();
  // When no floor is found the unit's own position is used as it stands.
  if (QdWorldServices::Get().FindFloor(kFloor, kFound)) kFloor = kFound;
  // Read before the move, because the log line below reports both positions.
  const NiPoint3 kBefore = pkActor->GetPos();
  pkActor->SetPosition(kFloor);
  client::OutputDebug("[SYNC_INFO]QdWorld::AddUnit _Exist_ GUID:%s Name:%s Pos:%f,%f,%f\n",
                      PlacingGuidText(kUnit.GetID()).c_str(), MB(kUnit.GetName()).c_str(), kFloor.x, kFloor.y, kFloor.z);
  NiLogger(12, "[QdWorld] AddUnitPosChange(%f,%f,%f) before(%f,%f,%f)\n", kFloor.x, kFloor.y, kFloor.z, kBefore.x,
           kBefore.y, kBefore.z);
  pkActor->UpdateName(std::wstring());
}

// A sub-player arriving after its player: the player records it, it takes
// the player as its owner and wears the player's look.
void LinkToOwner(CUnit& kUnit, QdActor& kActor) {
  // A sub-player without a caller, or whose caller has no pilot yet, is left unlinked and
  // undressed.
  const QdPilot* pkOwner = kUnit.HasCaller() ? Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kUnit.GetCaller())
                                             : nullptr;
  if (pkOwner == nullptr) return;
  auto* pkPlayer = dynamic_cast<QdPlayer*>(pkOwner->GetUnit());
  auto* pkSub = dynamic_cast<QdSubPlayer*>(&kUnit);
  // The rules link needs both units to be of the right kind. The look depends only on the owner's
  // actor and is copied even when no link was made.
  if (pkPlayer != nullptr && pkSub != nullptr) {
    pkPlayer->SetSubPlayerGuid(pkSub->GetID());
    pkSub->SetOwner(pkPlayer);
  }
  if (auto* pkOwnerActor = dynamic_cast<QdActor*>(pkOwner->GetWorldObject())) kActor.EquipAllItemFrom(*pkOwnerActor);
}

void ArriveNpc(CUnit& kUnit, QdActor& kActor) {
  if (auto* pkNpcActor = dynamic_cast<QdActorNpc*>(&kActor)) pkNpcActor->PopSavedQuestSimpleInfo();
  // Reserved rather than started at once, unlike the idle of a monster in SetUpByType.
  QueueReserved(kActor, kReservedIdle);
  const auto* pkNpc = dynamic_cast<const QdNpc*>(&kUnit);
  if (pkNpc != nullptr && pkNpc->GetNpcType() == QdNpc::kDeadNpcType) kActor.SetFreeMoveFlag(true);
}

void ArriveEntity(CUnit& kUnit, QdActor& kActor, bool bReAdded) {
  // The first match wins: the unit's opening skill, then "a_opening" for an entity added again,
  // then the action numbered by ability 3010 unless ability 3331 is set. With none of them the
  // entity arrives without an action.
  if (kUnit.GetOpeningSkillNo() != 0) {
    kActor.ReserveTransitActionByActionNo(static_cast<int32_t>(kUnit.GetOpeningSkillNo()), 0);
  } else if (bReAdded) {
    kActor.ReserveTransitAction("a_opening", 0);
  } else if (kUnit.GetAbil(3010) != 0 && kUnit.GetAbil(3331) == 0) {
    kActor.ReserveTransitActionByActionNo(kUnit.GetAbil(3010), 0);
  }
}

// A house unit of class 1000 arriving in its interior tells the interior
// whose house it is, and the interior builds itself from it.
void ArriveMyHome(QdWorld& kWorld, CUnit& kUnit, QdIWorldObject& kObject) {
  auto* pkMyHome = dynamic_cast<QdMyHome*>(&kUnit);
  if (pkMyHome == nullptr) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkMyHome");
    return;
  }
  QdHome* pkHome = kWorld.GetHome();
  // Both conditions are needed. A house of another class, or any house in a world without a home,
  // is dressed as a town house instead.
  if (pkHome != nullptr && pkMyHome->GetAbil(kAbilClass) == kInteriorHouseClass) {
    // Must come before BuildFromMyHome, which builds from the house set here.
    pkHome->SetMyHome(pkMyHome);
    pkHome->BuildFromMyHome();
    QdWorldServices::Get().RefreshHouseUI();
    return;
  }
  // A house in the town wears the look of its unit.
  if (!QdWorldServices::Get().DressHouse(kObject, kUnit)) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkHouse");
    return;
  }
  // Set only after the dressing worked, so a house that failed keeps its old value.
  kUnit.SetAbil(kAbilHouseDressed, 1, false, false);
}

void SetUpByType(QdWorld& kWorld, CUnit& kUnit, QdPilot& kPilot, QdIWorldObject& kObject, uint32_t uiType,
                 bool bReAdded, float fReceiveTime, const Kt::GUID& kCaller) {
  // Homes and ground boxes are handled before the cast because their set-up takes any world
  // object. All other types need an actor and are skipped without one.
  if (uiType == UT_MYHOME) {
    ArriveMyHome(kWorld, kUnit, kObject);
    return;
  }
  if (uiType == UT_GROUNDBOX) {
    kWorld.ArriveDropBox(kUnit, kObject);
    return;
  }
  auto* pkActor = dynamic_cast<QdActor*>(&kObject);
  if (pkActor == nullptr) return;
  switch (uiType) {
    case UT_PLAYER:
      kWorld.ArrivePlayer(kUnit, kPilot, *pkActor);
      break;
    case UT_MONSTER:
    case UT_BOSSMONSTER:
      // The idle comes before StartMonsterAction; the other way round it would replace an action
      // begun there.
      StartReserved(*pkActor, kReservedIdle);
      kWorld.StartMonsterAction(kUnit, *pkActor, fReceiveTime);
      break;
    case UT_PET:
      kWorld.ArrivePet(kUnit, *pkActor, kCaller);
      break;
    case UT_NPC:
      ArriveNpc(kUnit, *pkActor);
      break;
    case UT_SUB_PLAYER:
      // Linked and dressed first, then treated like a summoned unit below. The summon list is
      // still reserved for UT_SUMMONED.
      LinkToOwner(kUnit, *pkActor);
      [[fallthrough]];
    case UT_SUMMONED:
      StartReserved(*pkActor, kReservedOpening);
      pkActor->SetLockBidirection(false);
      if (uiType == UT_SUMMONED && Kt::TSingleton<QdPilotMan>::Instance().IsMySummon(kUnit.GetID())) {
        QdWorldServices::Get().ShowSummonList();
      }
      break;
    case UT_ENTITY:
      ArriveEntity(kUnit, *pkActor, bReAdded);
      break;
    case UT_CUSTOM_UNIT:
      pkActor->ReserveTransitAction("a_pvp_flag_default", 0);
      break;
    default:
      break;
  }
}

// The local player's summon joins its list of summoned units (only a GUID
// listed already is refused) and is no longer tied to its caller.
void RecordOwnSummon(CUnit& kUnit, const Kt::GUID& kCaller) {
  // Acts only on a summoned unit whose caller is the local player, and only once that player's
  // unit exists. In all other cases the unit keeps its caller.
  if ((kUnit.UnitType() & UT_SUMMONED) == 0) return;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  CUnit* pkPlayer = kPilots.GetPlayerUnit();
  if (pkPlayer == nullptr || !kPilots.IsMyPlayer(kCaller)) return;
  pkPlayer->AddSummonUnit(kUnit.GetID(), kUnit.GetAbil(kAbilClass), kLiftSummonLimit, CUnit::kMaxSummonUnits);
  kUnit.SetCaller(Kt::GUID::NullData());
}

// Scale, grounding, object kind, re-equipping and hiding, for actors.
void FinishActor(QdWorld& kWorld, CUnit& kUnit, QdActor& kActor, uint32_t uiType) {
  // The ability counts in ten-thousandths: 15000 gives 1.5 and 5000 gives 0.5. Zero means not set
  // and leaves the actor at its own scale.
  const int32_t iScale = kUnit.GetAbil(kAbilScale);
  const float fScale = iScale != 0 ? static_cast<float>(iScale) / 10000.0f : 1.0f;
  if (NiAVObject* pkRoot = kActor.GetNIFRoot()) {
    pkRoot->SetScale(kActor.GetScale() * fScale);
  } else {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkActor->GetNIFRoot()");
  }
  // Only players slide down steep slopes.
  kActor.SetNoSlopeSlide(uiType != UT_PLAYER);
  const int32_t iKind = ObjectKindOf(uiType);
  if (iKind >= 0) kActor.SetObjectKind(iKind);
  // Equips again only when something is waiting in the queue, and only for monsters, summoned
  // units and entities.
  if ((uiType & kReEquippedKinds) != 0 && kActor.GetEquipQueueSize() != 0) kActor.EquipAllItem();
  // Hiding goes one way here: a hidden class or type is hidden and marked on the unit, but an
  // actor that is no longer hidden is not shown again. The balloon setting below works the same
  // way.
  if (kWorld.IsHiddenActor(&kActor)) {
    kActor.SetHide(true);
    kActor.SetHideShadow(true);
    kUnit.SetAbil(kAbilHidden, 1, false, false);
  }
  if (Kt::TSingleton<QdPilotMan>::Instance().IsHideBalloon()) kActor.SetHideBalloon(true);
}

}  // namespace

// Brings a unit into the world, or updates it if it is there already. It finds or makes the pilot,
// gives it the unit, places or moves the object, then runs the set-up by type and the finishing of
// actors. Null means no object was placed or updated. A non-null pkPilot is one made beforehand
// and is treated as new.
QdIWorldObject* QdWorld::AddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime) {
  if (pkUnit == nullptr) return nullptr;
  // Copied first, because the caller is cleared on the unit below for entities added again and for
  // the player's own summons, while placing and set-up still need it.
  const Kt::GUID kCaller = pkUnit->GetCaller();
  const Kt::GUID kGuid = pkUnit->GetID();
  const uint32_t uiType = pkUnit->UnitType();
  const bool bReAdded = (uiType & UT_ENTITY) != 0 && pkUnit->GetAbil(kAbilReAdded) != 0;
  if (bReAdded) pkUnit->SetCaller(Kt::GUID::NullData());
  RecordOwnSummon(*pkUnit, kCaller);
  if (pkUnit->GetAbil(kAbilRegisterGuid) != 0) {
    CallScript("RegAddUnitGuid", pkUnit->GetAbil(kAbilRegisterGuid), MB(kGuid.str()).c_str());
  }
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // Starts true so that a pilot handed in counts as new; CreatePilot overwrites it when the pilot
  // is made here.
  bool bCreated = true;
  if (pkPilot == nullptr) pkPilot = CreatePilot(pkUnit, bCreated);
  // With the workers on, new pilots are not registered when made: one made
  // here or by a worker is registered now, one its caller registered stays.
  if (pkPilot != nullptr && bCreated && g_iUseAddUnitThread == 1 && kPilots.FindPilot(kGuid) == nullptr) {
    kPilots.InsertPilot(kGuid, pkPilot);
  }
  // No pilot could be made, which is normal for a unit announced again. The one registered under
  // the GUID is used and treated as existing; only when there is none either has the call failed.
  if (pkPilot == nullptr) {
    bCreated = false;
    pkPilot = kPilots.FindPilot(kGuid);
    if (pkPilot == nullptr) {
      NiLogger(8, "[QdWorld] AddUnit(%s)(%d) failed\n", PlacingGuidText(kGuid).c_str(), static_cast<int32_t>(uiType));
      return nullptr;
    }
    // The local player's own unit is not replaced by a repeated announcement.
    if (kPilots.IsMyPlayer(kGuid)) {
      NiLogger(12, "[QdWorld] My Unit Recv AddUnit!!\n");
      return nullptr;
    }
    // Cancels a removal still waiting, or the next update would take away the unit that has just
    // been announced again.
    if (m_kContRemoveObjectOnNextUpdate.erase(kGuid) != 0) {
      NiLogger(12, "[QdWorld] %s unit is already exist and waiting for remove.\n", PlacingGuidText(kGuid).c_str());
    }
  }
  const auto& kFrameNumber = ActorServices::Get().frameNumber;
  NiLogger(12, "[QdWorld] AddUnit(%s)(%d,%s)(%d)\n", PlacingGuidText(kGuid).c_str(), static_cast<int32_t>(uiType),
           bCreated ? "new" : "old", kFrameNumber ? kFrameNumber() : 0);
  // Read before SetUnit replaces the unit, since the old position is gone from the pilot
  // afterwards.
  const NiPoint3 kOld = pkPilot->GetUnit() != nullptr ? UnitPosition(*pkPilot->GetUnit()) : NiPoint3::ZERO;
  if (pkPilot->GetUnit() == nullptr) NiLogger(12, "[QdWorld] AddUnit, this unit has no unit\n");
  // Must come before placing and set-up, which read the unit through the pilot.
  pkPilot->SetUnit(pkUnit);
  const NiPoint3 kNew = UnitPosition(*pkUnit);
  NiLogger(12, "[QdWorld] AddUnit(old(%f,%f,%f) new(%f,%f,%f))\n", kOld.x, kOld.y, kOld.z, kNew.x, kNew.y, kNew.z);
  QdIWorldObject* pkObject = pkPilot->GetWorldObject();
  // The pilot keeps the unit it was just given even though the call returns null.
  if (pkObject == nullptr) {
    client::AssertLine("QdWorld::AddUnit", __LINE__, "pkWorldObject");
    NiLogger(8, "[QdWorld] AddUnit failed(%s,%d) - no world object\n", MB(pkPilot->GetName()).c_str(),
             static_cast<int32_t>(uiType));
    return nullptr;
  }
  if (bCreated) {
    if (!PlaceNewObject(*this, *pkUnit, *pkPilot, *pkObject, uiType, kCaller)) return nullptr;
  } else {
    // Announced again while frozen: it comes back with the next update.
    if (pkPilot->IsFrozen()) UnfreezeObject(kGuid);
    MoveExistingObject(*pkUnit, *pkPilot, *pkObject, uiType);
  }
  // Runs for new and existing objects alike, so a repeated announcement goes through the type's
  // opening actions and equipping again. FinishActor follows so that scale, object kind and hiding
  // are settled last.
  SetUpByType(*this, *pkUnit, *pkPilot, *pkObject, uiType, bReAdded, fReceiveTime, kCaller);
  if (auto* pkActor = dynamic_cast<QdActor*>(pkObject)) FinishActor(*this, *pkUnit, *pkActor, uiType);
  return pkObject;
}
