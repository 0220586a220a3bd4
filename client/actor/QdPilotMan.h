#pragma once
// The program-wide registry of pilots (Kt::TSingleton<QdPilotMan>), here
// with what it keeps beside the pilots: the reservations of units still
// being built on the add-unit workers and the packets that wait for them,
// the local player's input and move locks, the press order of the direction
// keys, and the class table of "ClassNo.xml" that names each class's
// definition and pilot files.
#include <ace/RW_Thread_Mutex.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/app/QdIInputObserver.h"
#include "client/world/actions/IPilotRegistry.h"

class CUnit;
class IWorld;
class QdIWorldObject;
class QdAction;
class QdPilot;
class NiPoint3;
namespace Kt {
class Stream;
}

// Who registers new pilots: 0 NewPilot itself, 1 the add-unit worker
// through InsertPilot (the configuration's "UseAddUnitThread"). Scripts
// switch it while the workers read it.
extern std::atomic<int32_t> g_iUseAddUnitThread;

// A lock a feature takes on the local player: of the keys, or of moving.
struct SPlayerInputLock {
  int32_t iLockType = 0;
  bool bMove = false;
};

class QdPilotMan : public QdIInputObserver {
 public:
  static constexpr uint32_t INPUT_PRIORITY = 100;
  enum EDirectionBit : uint8_t { DIR_LEFT = 1, DIR_RIGHT = 2, DIR_UP = 4, DIR_DOWN = 8 };
  // (pilot id, pilot path)
  using CLASS_PATH = std::pair<std::string, std::string>;

  // The program's registry (Kt::TSingleton<QdPilotMan>).
  static QdPilotMan& Get();

  // Reads the class table from "ClassNo.xml".
  QdPilotMan();
  ~QdPilotMan() override;
  QdPilotMan(const QdPilotMan&) = delete;
  QdPilotMan& operator=(const QdPilotMan&) = delete;

  // The registry. A new pilot with its world object and a player unit of
  // the class and gender; null (nothing kept) when one of them cannot be
  // made or the GUID is registered already. Without the add-unit workers
  // it is registered at once.
  QdPilot* NewPilot(const Kt::GUID& guid, int32_t classNo, int32_t gender, const char* param);
  // A pilot a worker built; false (the caller keeps it) for a GUID taken.
  bool InsertPilot(const Kt::GUID& guid, QdPilot* pilot);
  QdPilot* FindPilot(const Kt::GUID& guid) const;
  QdIWorldObject* FindActor(const Kt::GUID& guid) const;
  // In GUID order; pilots without a unit (or an object) are passed over.
  QdPilot* FindPilotByName(const std::wstring& name, bool skipPlayer) const;
  QdPilot* FindPilotInRange(uint32_t unitType, const NiPoint3& point, float range) const;
  bool CollectUnitsInRange(uint32_t unitType, const NiPoint3& point, float range, std::vector<CUnit*>& units) const;
  bool CollectUnits(uint32_t unitTypeMask, std::vector<CUnit*>& units) const;
  bool RemovePilot(const Kt::GUID& guid);
  void ClearAllPilots();
  // The actor of the first pilot whose actor is of the class's definition
  // (the class table's id for gender 0); null for a class not in the table.
  QdIWorldObject* FindActorByClassNo(int32_t classNo);
  // The actor of the first NPC of the name.
  QdIWorldObject* FindNpcActor(const std::wstring& name) const;
  // The pilot of the house unit the GUID owns; null when none.
  QdPilot* FindHomePilot(const Kt::GUID& owner) const;
  // Parts the player from its sub-player, whose GUID is given out; false
  // when the player has no registered sub-player.
  bool DetachSubPlayer(const Kt::GUID& player, Kt::GUID& subPlayer);
  // The player unit's summon list holds the GUID (not for the null GUID).
  bool IsMySummon(const Kt::GUID& guid) const;
  // A summoned unit of the player's.
  bool IsMySummonUnit(const CUnit* unit) const;
  // Balloons over actors; the flag goes to every pilot's actor.
  void SetHideBalloon(bool hide);
  bool IsHideBalloon() const { return m_bHideBalloon; }
  // The premium-service record the server sent; its first 32-bit field is
  // the service number (0: none, also for a record shorter than that).
  void SetPremiumRecord(const std::vector<uint8_t>& record) { m_kPremiumRecord = record; }
  const std::vector<uint8_t>& GetPremiumRecord() const { return m_kPremiumRecord; }
  int32_t GetPremiumServiceNo() const;
  // The jumping-character event: number (0 none), remaining count, use flag.
  void SetJumpingEvent(int32_t eventNo, int32_t remaining);
  void NotUseJumpingEvent(bool flag) { m_bUseJumpingEvent = flag && m_iJumpingEventNo != 0; }
  int32_t GetJumpingEventNo() const { return m_iJumpingEventNo; }
  int32_t GetJumpingEventRemaining() const { return m_iJumpingEventRemaining; }
  bool GetUseJumpingEvent() const { return m_bUseJumpingEvent; }

  // The local player's keys become actions of its pilot; the map server's
  // action (13112), direction (13117) and projectile (81) notices reach
  // their pilots. True when consumed.
  bool ProcessInput(QdInput* input) override;

  // To the map server. The local player's action (13110): false, nothing
  // sent, for a missing pilot or action, an action number of 0 or below,
  // an actor not under the player's control or a refused send. The term
  // counts from the last enabled action that left (0 for the first, or
  // fresh).
  bool Broadcast(QdPilot* pilot, QdAction* action, bool fresh);
  // The facing (13116), applied to the actor as well.
  bool BroadcastDirection(QdPilot* pilot, uint8_t direction);
  // Whether the actor stands on a floor (13300).
  void BroadcastFloorState(QdPilot* pilot, uint8_t flag);

  // The local player. Its GUID stays known when its pilot is removed.
  bool SetPlayerPilot(const Kt::GUID& guid);
  QdPilot* GetPlayerPilot() const;
  CUnit* GetPlayerUnit() const;
  // The local player's unit's GUID, read under the registry's lock for the
  // threads beside the main one; null without a player.
  Kt::GUID GetPlayerUnitGuid() const;
  QdIWorldObject* GetPlayerActor() const;
  // The player's actor as stored, without the consistency checks.
  QdIWorldObject* PlayerActor() const { return m_pkPlayerActor; }
  IWorld* GetPlayerWorld() const;
  bool GetPlayerPilotGuid(Kt::GUID& guid);
  bool IsMyPlayer(const Kt::GUID& guid) const;
  void ClearPlayer();
  // Forgets the local player as ClearPlayer does but keeps its GUID, for a
  // character that enters the map again before its pilot exists.
  void ClearPlayerKeepingName();

  // Reservations. Workers insert; the main thread buffers, flushes and
  // removes.
  bool InsertReservedPilot(const Kt::GUID& guid, int32_t unitType);
  bool IsReservedPilot(const Kt::GUID& guid, int32_t* unitType = nullptr);
  // Keeps a copy of the whole packet, from its first byte, without moving
  // the caller's positions; false (not kept) for a GUID not reserved.
  bool BufferReservedPilotPacket(const Kt::GUID& guid, const Kt::Stream* packet, int32_t code);
  // Hands the kept packets, in order, back to the remote manager's queue;
  // the reservation stays. False when there is none.
  bool FlushReservedPilotPacket(const Kt::GUID& guid);
  bool RemoveReservedPilot(const Kt::GUID& guid, bool unused = false);
  void ClearReservedPilots();
  // Engine seconds of the first packet kept for the GUID; -1 when none.
  float GetReservedPacketTime(const Kt::GUID& guid) const;

  // Input and move locks of the local player.
  void LockPlayerInput(const SPlayerInputLock& lock);
  void UnlockPlayerInput(const SPlayerInputLock& lock);
  void SetInputLocked(bool locked);
  bool IsInputLocked() const { return m_bInputLocked; }
  bool HasKeyLock(int32_t lockType) const { return m_kKeyLocks.count(lockType) != 0; }

  // Direction keys: UKeys 1121 up, 1123 left, 1124 right, 1126 down.
  void UpdateDirectionSlot(uint32_t ukey, bool pressed);
  // The press order of a direction bit; 0 when released.
  int32_t GetDirectionSlot(uint8_t bit) const;
  // Of left and right the later pressed, of up and down likewise, combined.
  uint8_t GetSlotDirection() const;
  // With keep, every slot goes back to 0; without, the slots are dropped.
  void ResetDirectionSlots(bool keep);

  // The class table: entries of gender 0 from the file; others made from
  // them on first use (any thread).
  void ReadClassID(const std::string& fileName);
  bool GetClassPath(int32_t classNo, int32_t gender, CLASS_PATH& out);

 private:
  // What the action core asks of the registry, answered by this one; it is
  // the current action registry while the registry exists. A member rather
  // than a base: the core's FindActor answers the action side of an actor.
  class ActionRegistry : public IPilotRegistry {
   public:
    explicit ActionRegistry(QdPilotMan& owner) : m_kOwner(owner) {}
    IActionPilot* FindPilot(const Kt::GUID& guid) const override;
    IActionActor* FindActor(const Kt::GUID& guid) const override;
    IActionPilot* GetPlayerPilot() const override;
    bool GetPlayerPilotGuid(Kt::GUID& guid) const override;
    bool IsMyPlayer(const Kt::GUID& guid) const override { return m_kOwner.IsMyPlayer(guid); }
    bool IsMySummon(const CUnit* unit) const override { return m_kOwner.IsMySummonUnit(unit); }
    bool FindUnitsInRange(uint32_t unitType, const NiPoint3& point, float distance,
                          UNIT_PTR_ARRAY& units) const override;
    bool Broadcast(IActionPilot* pilot, QdAction* action, bool zeroElapsed) override;
    void UpdateDirectionSlot(uint32_t ukey, bool enable) override { m_kOwner.UpdateDirectionSlot(ukey, enable); }
    uint8_t GetSlotDirection() const override { return m_kOwner.GetSlotDirection(); }
    bool IsHideBalloon() const override { return m_kOwner.IsHideBalloon(); }
    void RemoveReservePilotUnit(const Kt::GUID& guid, const char* function, uint32_t line) override;

   private:
    QdPilotMan& m_kOwner;
  };

  struct SReservedPilot {
    int32_t iUnitType = 0;
    std::list<std::unique_ptr<Kt::Stream>> kPackets;
  };

  bool ProcessLocalKey(QdInput& input);
  // The summoner window and the pick-up key take some keys first; true
  // when the key is decided (answer in consumed).
  bool TakeSummonerKey(const QdInput& input, bool& consumed);
  bool ProcessPacketInput(QdInput& input);
  // The pilot of a relayed packet, or null (the packet kept for a reserved
  // unit or dropped, logged).
  QdPilot* PilotOfPacket(const Kt::GUID& guid, QdInput& input);

  // The player members agree with the registry (assert lines otherwise).
  void CheckPlayer(bool withWorld) const;
  bool RegisterPilot(const Kt::GUID& guid, QdPilot* pilot, const char* how);
  // Out of the registry, before it is deleted: the status effects let go
  // of the pilot.
  static void ForgetEffects(const Kt::GUID& guid);

  std::map<Kt::GUID, QdPilot*> m_kPilots;
  mutable ACE_RW_Thread_Mutex m_kPilotLock;
  QdPilot* m_pkPlayerPilot = nullptr;
  CUnit* m_pkPlayerUnit = nullptr;
  QdIWorldObject* m_pkPlayerActor = nullptr;
  IWorld* m_pkPlayerWorld = nullptr;
  bool m_bSet = false;
  Kt::GUID m_kPlayerPilotGuid;
  std::map<uint8_t, int32_t> m_kDirectionSlots;
  int32_t m_iDirectionPressCount = 0;
  std::map<Kt::GUID, float> m_kFirstBufferTimes;
  std::map<Kt::GUID, SReservedPilot> m_kReservedPilots;
  std::map<std::pair<int32_t, int32_t>, CLASS_PATH> m_kClassPaths;
  std::mutex m_kClassPathLock;
  bool m_bInputLocked = false;
  // When the last enabled action request left; 0 before the first.
  uint32_t m_dwLastBroadcast = 0;
  bool m_bHideBalloon = false;
  std::vector<uint8_t> m_kPremiumRecord;
  int32_t m_iJumpingEventNo = 0;
  int32_t m_iJumpingEventRemaining = 0;
  bool m_bUseJumpingEvent = false;
  mutable ACE_RW_Thread_Mutex m_kReservedLock;
  std::set<int32_t> m_kKeyLocks;
  std::set<int32_t> m_kMoveLocks;
  ActionRegistry m_kActionRegistry{*this};
};

namespace QdPilotManUtil {

// Adds the type; true when it is the first of the set. Types of 0 or below
// are refused with a report.
bool LockPlayerInput(std::set<int32_t>& locks, int32_t lockType);
// Removes the type; true when it was the last of the set.
bool UnlockPlayerInput(std::set<int32_t>& locks, int32_t lockType);

// Drops what waits for a unit the server removed before it was placed: its
// reservation, its entry in the world's add-unit queue and its status
// effects.
void RemoveReservePilotUnit(const Kt::GUID& guid, const char* caller, uint32_t callerLine);
// Keeps the packet when the GUID is reserved for this unit type; otherwise
// takes the unit out of the add-unit queue and drops its effects, leaving
// any reservation. True when the packet was kept.
bool BufferReservedPilotPacket_NotUnitTypeRemove(const Kt::GUID& guid, int32_t unitType, const Kt::Stream* packet,
                                                 const char* caller, uint32_t callerLine);

}  // namespace QdPilotManUtil
