#pragma once
// The game-rules unit: everything that stands in a world and has abilities.
// Each kind derives from it; the unit factory constructs, resets and releases
// units. Observers (the client's pilot) are told of unit messages.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/CSubject.h"
#include "base/util/HResult.h"
#include "base/util/POINT3.h"
#include "base/util/SFMT19937.h"
#include "rules/RealmRecords.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CSkill.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/units/IDObject.h"

class CEffect;
class QdAggroMeter;
class QdMySkill;

// The unit's attack record: a value, the target part (what holds the unit in
// its state) and numbered entries of kinds.
struct SUnitStateRecord {
  int32_t iMode = 0;
  Kt::GUID kGuid;
  int32_t iKind = 0;  // 6: the unit is down; the target part then stays
  int32_t iValue = 0;
  uint8_t byFlag = 0;
  std::map<int32_t, int32_t> kEntries;

  void Clear();
};

// Unit types; a kind's type may carry the bits of the kind it extends.
enum EUnitType : uint32_t {
  UT_PLAYER = 0x1,
  UT_MONSTER = 0x2,
  UT_GROUNDBOX = 0x4,
  UT_PET = 0x8,
  UT_NPC = 0x10,
  UT_BOSSMONSTER = 0x22,
  UT_SUMMONED = 0x40,
  UT_ENTITY = 0x100,
  UT_OBJECT = 0x200,
  UT_MYHOME = 0x800,
  UT_SUB_PLAYER = 0x1000,
  UT_CUSTOM_UNIT = 0x2000,
};

// Unit message types handed to the observers.
enum EUnitMessage : uint16_t {
  UM_DIED = 60001,
  UM_BROADCAST = 60002,
  UM_CHANGE = 60011,
  UM_SELF_ONLY = 60015,
  UM_FLAGS = 60021,
  UM_TO_CALLER = 60025,
};

constexpr uint32_t kUnitStateDead = 0x30001;
// Packet type of a unit message for players on other servers.
constexpr uint16_t kPacketToRemoteRecipients = 72;

// A house's address: a 16-bit and a 32-bit part.
struct SHomeAddress {
  uint16_t wFirst = 0;
  int32_t iSecond = 0;
};

// Three signed bytes.
struct SPackedDir {
  int8_t x = 0;
  int8_t y = 0;
  int8_t z = 0;
};

struct SUnitTarget {
  uint8_t byState = 1;  // 1 added, 2 touched
  uint32_t iTime = 0;
  Kt::GUID kGuid;       // null: deleted, removed by the next clean-up
};

class CUnit : public IDObject, public Kt::CSubject<Kt::Stream*> {
 public:
  using CAbilObject::SetAbil;
  using CONT_TARGET = std::deque<SUnitTarget>;
  using CONT_RECIPIENT = std::multimap<SERVER_IDENTITY, Kt::GUID>;
  // Hands a packet to a server; the servers install one, the client none.
  using ServerSender = std::function<void(const SERVER_IDENTITY&, const Kt::Stream&)>;
  static void SetServerSender(ServerSender sender);

  CUnit();
  ~CUnit() override;
  CUnit(const CUnit&) = delete;
  CUnit& operator=(const CUnit&) = delete;

  void SetPos(const POINT3& pos) override;
  virtual Kt::HRESULT Create(const void* info) = 0;
  virtual EUnitType UnitType() const = 0;
  virtual void Send(const Kt::Stream& stream, uint32_t flags);
  virtual int32_t GetChannel() const { return 0; }
  virtual bool SetState(uint32_t state);
  virtual bool IsProtectedState() const { return false; }
  virtual uint32_t GetState() const { return m_iState; }
  void Clear() override { Init(); }
  virtual bool CheckUpdateTime(uint32_t time) = 0;
  virtual void Init();
  virtual bool IsAlive() const;
  bool IsDead() const { return !IsAlive(); }
  virtual const Kt::GUID& GetGuildGuid() const;
  virtual const Kt::GUID& GetCoupleGuid() const;
  virtual const Kt::GUID& GetPartyGuid() const;
  virtual const Kt::GUID& GetExpeditionGuid() const;
  virtual const Kt::GUID& GetExtraGuid() const;
  virtual int32_t GetMaxCount() const { return 8; }
  virtual int32_t GetClassNo() const { return GetAbil(2); }
  virtual bool IsUsable() const { return true; }
  virtual int32_t GetEffectiveLevel() const { return GetAbil(1); }
  virtual void OnDie();
  virtual void NotifyChange1();
  virtual void NotifyChange2();
  virtual void NotifyChange3();
  virtual bool CheckTargetState(uint32_t targetMask) const;

  // Stores an ability with the unit's side effects and reports the change.
  virtual bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) = 0;
  // Tells the unit's player a numbered warning text; nothing for other units.
  virtual void SendWarnMessage(int32_t textNo, uint8_t value) = 0;
  // Rated forms of a calculated ability's family; flags bit 1 counts the
  // unit's own abilities, bit 4 those of its inventory.
  virtual int32_t ApplyRate(uint16_t type, int32_t value, uint32_t flags) = 0;
  virtual int32_t ApplyAddAndRate(uint16_t type, int32_t value, uint32_t flags) = 0;
  // Removes the unit's effects of the kinds the three options name.
  virtual void ClearEffects(int32_t first, int32_t second, int32_t third) = 0;
  // Adds (or takes) the flag's count within a counted ability.
  virtual bool AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t sendFlags) = 0;
  virtual int32_t GetLevel() const { return GetAbil(1); }
  virtual int32_t GetClass() const { return GetAbil(2); }
  // The player a sub-player belongs to; null for every other unit.
  virtual CUnit* GetCallerUnit() const { return nullptr; }
  // Whether the unit's quest record has the quest in progress; units without
  // quests have none.
  virtual bool IsIngQuest(int32_t /*questNo*/) const { return false; }
  // The house's address; units that are no house have a zero one.
  virtual SHomeAddress GetHomeAddress() const { return {}; }
  // Re-derives an ability after the effect list changed and reports it with
  // the flags; the base reports nothing.
  virtual void NftChangedAbil(uint16_t /*type*/, uint32_t /*sendFlags*/) {}
  // The learned skills of a controllable unit; null for other units.
  virtual QdMySkill* GetMySkill() { return nullptr; }

  const Kt::GUID& GetID() const { return m_kGuid; }
  void SetID(const Kt::GUID& guid) { m_kGuid = guid; }
  const std::wstring& GetName() const { return m_kName; }
  void SetName(const std::wstring& name) { m_kName = name; }
  QdInventory* GetInven() { return &m_kInven; }
  CSkill& GetSkill() { return m_kSkill; }
  QdUnitEffectMgr& GetEffectMgr() { return m_kEffect; }
  void AddCurseEffect(CEffect* effect);
  const std::set<int32_t>& GetCurseEffects() const { return m_kCurseEffects; }

  // The summoner or owner, else the unit itself.
  const Kt::GUID& GetCaller() const;
  bool HasCaller() const;
  void SetCaller(const Kt::GUID& guid) { m_kCallerGuid = guid; }

  // Every bit of the mask is in the unit's type: a boss is also a monster.
  bool IsUnitType(uint32_t mask) const { return (UnitType() & mask) == mask; }
  // Every bit of the mask is in the unit's state word.
  bool IsState(uint32_t mask) const { return (GetState() & mask) == mask; }

  uint32_t GetDeadTime() const { return m_iDeadTime; }
  void SetDeadTime(uint32_t time) { m_iDeadTime = time; }
  void SetDelay(uint32_t delay) { m_iDelay = delay; }
  uint32_t GetDelay() const { return m_iDelay; }
  // What the skill results keep: whether a damage action runs, the attacker
  // remembered for the reaction, and the guardian that takes the damage.
  bool IsInDamageAction() const { return m_bInDamageAction; }
  void SetInDamageAction(bool in) { m_bInDamageAction = in; }
  const Kt::GUID& GetAttackerGuid() const { return m_kAttackerGuid; }
  void SetAttackerGuid(const Kt::GUID& guid) { m_kAttackerGuid = guid; }
  const Kt::GUID& GetGuardianGuid() const { return m_kGuardianGuid; }
  void SetGuardianGuid(const Kt::GUID& guid) { m_kGuardianGuid = guid; }
  // 1 to 1000001, then 1 again.
  uint32_t NextSequence();
  void SetSequence(uint32_t sequence) { m_iSequence = sequence; }
  void SetActionTarget(const Kt::GUID& guid);
  const Kt::GUID& GetActionTarget() const { return m_kActionTargetGuid; }
  int32_t GetLimitTime() const { return m_iLimitTime; }
  void SetLimitTime(int32_t time) { m_iLimitTime = time; }
  QdAggroMeter* GetAggroMeter() const { return m_pkAggroMeter; }
  void SetAggroMeter(QdAggroMeter* meter) { m_pkAggroMeter = meter; }
  void SetHomePos(const POINT3& pos) { m_kHomePos = pos; }
  const POINT3& GetHomePos() const { return m_kHomePos; }
  const POINT3& GetLastPos() const { return m_kLastPos; }
  uint8_t GetFlags() const { return m_byFlags; }
  uint32_t GetOpeningSkillNo() const { return m_iOpeningSkillNo; }
  void SetOpeningSkillNo(uint32_t skillNo) { m_iOpeningSkillNo = skillNo; }
  CONT_RECIPIENT& GetRecipients() { return m_kRecipients; }

  SUnitStateRecord& GetStateRecord() { return m_kAttackInfo; }
  const SUnitStateRecord& GetStateRecord() const { return m_kAttackInfo; }
  int32_t GetLinkValue() const { return m_iLinkValue; }
  void SetLinkValue(int32_t value) { m_iLinkValue = value; }
  void SetLinkValue2(int32_t value) { m_iLinkValue2 = value; }
  int32_t GetLinkValue2() const { return m_iLinkValue2; }

  // Targets; the front entry is the current target.
  Kt::GUID GetTarget();
  void SetTarget(const Kt::GUID& guid);
  void AddTarget(const Kt::GUID& guid, bool front);
  void DeleteTarget(const Kt::GUID& guid);
  const CONT_TARGET& GetTargetList();
  void ClearTargetList() { m_kTargetList.clear(); }

  // Records a hit on the target: touched now, appended when unknown.
  void TouchTarget(const Kt::GUID& guid);
  const Kt::GUID& GetReserveTarget() const { return m_kReserveTarget; }
  void SetReserveTarget(const Kt::GUID& guid) { m_kReserveTarget = guid; }
  void UseReserveTarget(bool clear);

  // Summoned units, and those released less than 10001 ms ago.
  bool AddSummonUnit(const Kt::GUID& guid, int32_t classNo, uint32_t flags, size_t maxCount);
  bool DeleteSummonUnit(const Kt::GUID& guid);
  size_t GetSummonUnitCount() const { return m_kSummonUnits.size(); }
  Kt::GUID GetSummonUnit(size_t index) const;
  void ClearSummonUnit() { m_kSummonUnits.clear(); }
  bool IsSummonUnit(const Kt::GUID& guid, bool checkReleased);
  bool HasSummonClass(int32_t classNo) const;
  static bool ReleasedRecently(uint32_t releasedAt, uint32_t now) { return now - releasedAt < 10001; }

  // A unit vector from the facing direction: flag 0x1 left, 0x2 right,
  // 0x4 forward, 0x8 backward.
  POINT3 GetDirection(uint32_t flags) const;
  // Announces the bits switched on and off unless silent.
  virtual void SetFlags(uint8_t flags, bool silent);
  // Counts down ability 3072's time; 0 for a unit that is not alive.
  virtual int32_t UpdateLimitTime(int32_t elapsed);
  // Takes the damage from the hit points into remaining; false for a unit
  // without hit points. The caller stores the hit points.
  virtual bool TakeDamage(int32_t& damage, int32_t& remaining);
  // Element sums; mode bit 0x1 counts the unit's own abilities, 0x4 its
  // inventory's. 0 for a type outside the element families.
  int32_t CalcElementAttack(uint16_t type, int32_t base, uint32_t mode);
  int32_t CalcElementRate(uint16_t type, int32_t base, uint32_t mode);
  int32_t GetGroggyPhaseRate() const;
  float GetGroggyFactor(const CUnit* unit) const;

  // Waypoints.
  void PushWaypoint(const POINT3& pos) { m_kWaypoints.push_back(pos); }
  void ClearWaypoints() { m_kWaypoints.clear(); }
  POINT3 PopWaypoint();

  // Random numbers: the unit's own sequence unless switched off.
  uint32_t GetRandom();
  void SetRandomSeed(uint32_t seed);
  uint32_t GetRandomSeed() const { return m_iRandomSeed; }
  void SetUseOwnRandom(bool use) { m_bUseOwnRandom = use; }
  bool IsUseOwnRandom() const { return m_bUseOwnRandom; }
  void SetRandomCount(uint32_t count) { m_iRandomCount = count; }
  uint32_t GetRandomCount() const { return m_iRandomCount; }

 protected:
  // Hands a message to the observers.
  void NotifyStream(Kt::Stream& stream);
  void SetLastPos(const POINT3& pos) { m_kLastPos = pos; }

  uint32_t m_iCheckTime = 0;
  uint32_t m_iHPRegenTime = 0;
  uint32_t m_iMPRegenTime = 0;
  uint32_t m_iGaugeRegenTime = 0;
  uint32_t m_iState = 0;
  uint32_t m_iDelay = 0;
  uint32_t m_iDeadTime = 0;
  SPackedDir m_kMoveDir;
  SPackedDir m_kFrontDir;
  POINT3 m_kPos2;

 private:
  void SendToRemoteRecipients(const Kt::Stream& stream) const;
  // A type, its shared type and the shared type's companion, summed.
  int32_t SumOwnAndShared(uint16_t type, uint16_t shared, bool own, bool inven);

  Kt::SFMT19937 m_kRandom;
  uint32_t m_iRandomSeed = 0;
  bool m_bUseOwnRandom = true;
  uint32_t m_iRandomCount = 0;
  QdInventory m_kInven;
  CSkill m_kSkill;
  CONT_TARGET m_kTargetList;
  uint32_t m_iReserved2 = 0;
  std::wstring m_kName;
  uint32_t m_iSequence = 1;
  Kt::GUID m_kActionTargetGuid;
  bool m_bHitFlag = false;
  uint32_t m_iSpareValue1 = 0;
  uint32_t m_iSpareValue2 = 0;
  POINT3 m_kHomePos;
  QdAggroMeter* m_pkAggroMeter = nullptr;
  int32_t m_iLimitTime = 0;
  std::deque<POINT3> m_kWaypoints;
  uint32_t m_iSpareValue3 = 0;
  int16_t m_sSpareValue1 = 0;
  int16_t m_sSpareValue2 = 0;
  uint32_t m_iOpeningSkillNo = 0;
  POINT3 m_kLastPos;
  SUnitStateRecord m_kAttackInfo;
  std::vector<std::pair<Kt::GUID, int32_t>> m_kSummonUnits;
  std::list<std::pair<Kt::GUID, uint32_t>> m_kDeletedSummons;
  Kt::GUID m_kCallerGuid;
  Kt::GUID m_kGuid2;
  Kt::GUID m_kReserveTarget;
  QdUnitEffectMgr m_kEffect;
  std::set<int32_t> m_kCurseEffects;
  uint8_t m_byFlags = 3;
  CONT_RECIPIENT m_kRecipients;
  int32_t m_iLinkValue = 0;
  int32_t m_iLinkValue2 = 0;
  bool m_bInDamageAction = false;
  Kt::GUID m_kAttackerGuid;
  Kt::GUID m_kGuardianGuid;
};
