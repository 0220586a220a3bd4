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

#include "base/net/SERVER_IDENTITY.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/CSubject.h"
#include "base/util/HResult.h"
#include "base/util/POINT3.h"
#include "base/util/SFMT19937.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CSkill.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/units/IDObject.h"
#include "rules/units/SHomeAddr.h"
#include "rules/units/tagTypeValue.h"

class CEffect;
class IJobSkillRecord;
class QdAggroMeter;
class QdMyQuest;
class QdPremiumService;
class UNIT_PTR_ARRAY;

// The unit's attack record: a value, the target part (what holds the unit in
// its state) and numbered entries of kinds.
struct SUnitStateRecord {
  int32_t iMode = 0;
  Kt::GUID kGuid;
  int32_t iKind = 0;  // 6: the unit is down; the target part then stays
  int32_t iValue = 0;
  uint8_t byFlag = 0;
  uint16_t wEntryCount = 0;    // attacks the unit has (ability 507, at least 1)
  uint16_t wCurrentEntry = 0;  // the entry the unit uses next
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
  UM_EFFECT_ADDED = 60003,
  UM_EFFECT_DELETED = 60004,
  UM_INVEN_RECALCULATED = 60010,
  UM_MESSAGE_60020 = 60020,
  UM_HEALED = 60027,
  UM_HP_KEPT = 60029,
};

// Ability messages to the other side.
constexpr uint16_t PT_M_C_NFY_STATE_CHANGE2 = 12419;
constexpr uint16_t PT_M_C_NFY_STATE_CHANGE64 = 12441;

constexpr uint32_t kUnitStateDead = 0x30001;

// Answers of CUnit::CheckShotHit.
constexpr Kt::HRESULT E_SHOT_NOT_FOUND = static_cast<Kt::HRESULT>(0x8000406C);
constexpr Kt::HRESULT E_SHOT_OTHER_ACTION = static_cast<Kt::HRESULT>(0x8000406D);
constexpr Kt::HRESULT E_SHOT_BAD_SLOT = static_cast<Kt::HRESULT>(0x8000406E);
constexpr Kt::HRESULT E_SHOT_SLOT_FULL = static_cast<Kt::HRESULT>(0x8000406F);
constexpr Kt::HRESULT E_SHOT_OUT_OF_RANGE = static_cast<Kt::HRESULT>(0x8000406B);
// Packet type of a unit message for players on other servers.
constexpr uint16_t kPacketToRemoteRecipients = 72;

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

// Abilities 1 to 4 kept in fields of their own width.
struct SUnitBasic1 {
  int16_t sLevel = 0;   // 1
  uint8_t byAbil3 = 0;  // 3
  int32_t iClass = 0;   // 2
  int32_t iAbil4 = 0;   // 4
};

// Base values kept in fields of their own width.
struct SUnitBasic2 {
  int32_t iMaxHP = 0;    // 7001
  int32_t iMaxMP = 0;    // 7021
  int32_t iHPRegen = 0;  // 7011
  int32_t iMPRegen = 0;  // 7031
  // 7191, 7201, 9, 12, 15, 18, 7081, 7091 ... 7151, 7311
  uint16_t wValues[15] = {};
  int32_t iAbil507 = 0;  // 507
};

class CUnit : public IDObject, public Kt::CSubject<Kt::Stream*> {
 public:
  using CAbilObject::SetAbil;
  using CAbilObject::SetAbil64;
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
  // The class-definition key of the unit: its class (ability 2) and level (ability 1).
  void GetClassLevel(tagTypeValue& out) const { out.Set(GetAbil(2), GetAbil(1)); }
  virtual void OnDie();
  virtual void NotifyChange1();
  virtual void NotifyChange2();
  virtual void NotifyChange3();
  virtual bool CheckTargetState(uint32_t targetMask) const;
  // May this unit take the target for an action of the target kinds (0x1
  // self, 0x2 hostile, 0x20 dead accepted, 0x40 allied, 0x400 own summoner,
  // 0x800 own summoned unit)? skillDef may be null; a negative re-hit
  // interval stands for 500 ms.
  virtual bool IsTarget(CUnit* target, bool checkState, int32_t targetKinds, const CAbilObject* skillDef,
                        int32_t rehitInterval);
  // May the unit use the skill now: the definition may waive every check or
  // require effects, else the skill filters of its effects decide. result
  // may be null; filter kind 0 asks all but kinds 3, 4 and 6.
  bool CheckSkillFilter(int32_t skillNo, SSkillCheckResult* result, uint16_t filterKind);
  // May a player (or pet) hold the passive skill; a player's skill that
  // fails its class or level limit is taken from its learned skills.
  bool CheckPassive(int32_t skillNo);
  // The fixed relation between owner types (ability 813).
  static bool IsTargetUnitType(int32_t casterOwnerType, int32_t targetOwnerType, int32_t targetKinds);

  // Abilities: computed reads, a filtered write that reports the change and
  // reacts to it. Abilities 512, 513, 567, 569, 2024 and 3033 are 64-bit.
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;
  virtual bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast);
  virtual bool SetAbil64(uint16_t type, int64_t value, bool send, bool broadcast);
  virtual float GetAbilFloat(uint16_t type) const;
  virtual bool SetAbilFloat(uint16_t type, float value, bool send, bool broadcast);
  // May the value be stored; it may change the value.
  virtual bool CheckSetAbil(uint16_t type, int32_t& value);
  virtual bool OnSetAbil(uint16_t type, int32_t value);
  // Computes a calculated total (or an effect-driven value) and caches it.
  int32_t CalculateAbil(uint16_t type);
  virtual void RecalcAllAbil();
  // Brings the abilities derived from the type up to date; sends the type
  // with the flags unless they are 0.
  void RecalcAbil(uint16_t type, int32_t sendFlags);
  // Counted abilities: flag 1 counts in the effect list, others in the
  // unit's own abilities.
  virtual int32_t GetCountAbil(uint16_t type, int32_t flag);
  virtual void AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t sendFlags);
  virtual void RemoveCountAbil(uint16_t type, int32_t flag, int32_t sendFlags);
  // Rebuilds the inventory's sums of what the unit wears.
  virtual void RefreshInvenAbil();
  // Effects of types 1 and 2 (and 5 with withType5) unless ability 592 keeps
  // them; without all, those with ability 3121 stay too. Not now: only asks
  // the effect list to clear.
  virtual void ClearEffect(bool now, bool all, bool withType5);

  // The base unit record; kinds append their own fields. Write flags 0x1 and
  // 0x2 add the effect list (0x2: in its summary form) and two abilities.
  virtual void WriteToPacket(Kt::Stream& stream, uint16_t flags);
  // Answers the write flags the record carried.
  virtual uint16_t ReadFromPacket(Kt::Stream& stream);
  // The base record's fixed fields with write flags 0 (type, GUID, flags,
  // class, seed, record value): no record of any kind is shorter.
  static constexpr uint32_t kMinRecordBytes = 34;
  // Ability messages, one each. Flags as Send's; 0x10 sends the effect
  // list's values.
  virtual void SendAbiles(const uint16_t* types, uint8_t count, uint32_t flags);
  virtual void SendAbiles64(const uint16_t* types, uint8_t count, uint32_t flags);
  virtual void SendAbil(uint16_t type, uint32_t flags) { SendAbiles(&type, 1, flags); }
  virtual void SendAbil64(uint16_t type, uint32_t flags) { SendAbiles64(&type, 1, flags); }
  virtual void SendBasicAbil();
  // Regenerates hit points and ability 105 by their intervals; 1 when
  // something was regenerated.
  virtual int32_t AutoHeal(uint32_t elapsed, float rate);
  uint32_t GetRecordValue() const { return m_iRecordValue; }
  void SetRecordValue(uint32_t value) { m_iRecordValue = value; }

  // Notices to the unit's player; nothing for other units.
  virtual void SendNoticeMessage(int32_t /*textNo*/, int32_t /*value*/) {}
  virtual void SendNoticeMessage2(int32_t /*textNo*/, int32_t /*value*/, int32_t /*level*/) {}
  virtual void SendNoticeMessage3(int32_t /*textNo*/, int32_t /*value*/, int32_t /*level*/) {}
  // The rated element sums under the names the item and damage rules use.
  virtual int32_t ApplyRate(uint16_t type, int32_t value, uint32_t flags) { return CalcElementRate(type, value, flags); }
  virtual int32_t ApplyAddAndRate(uint16_t type, int32_t value, uint32_t flags) {
    return CalcElementAttack(type, value, flags);
  }
  virtual int32_t GetLevel() const { return GetAbil(1); }
  virtual int32_t GetClass() const { return GetAbil(2); }
  // The player a sub-player belongs to; null for every other unit.
  virtual CUnit* GetCallerUnit() const { return nullptr; }
  // Whether the unit's quest record has the quest in progress; units without
  // quests have none.
  virtual bool IsIngQuest(int32_t /*questNo*/) const { return false; }
  // The player's quest record; null for every unit that is no player.
  virtual const QdMyQuest* GetMyQuest() const { return nullptr; }
  // The player's house; units without one have the empty address.
  virtual SHomeAddr GetHomeAddress() const { return {}; }
  // The player's couple state bits; units without a partner have none.
  virtual uint8_t GetCoupleState() const { return 0; }
  // Re-derives an ability after the effect list changed and reports it with
  // the flags; the base reports nothing.
  virtual void NftChangedAbil(uint16_t /*type*/, uint32_t /*sendFlags*/) {}
  // The player's job skills; units without job skills have none.
  virtual const IJobSkillRecord* GetJobSkillRecord() const { return nullptr; }
  // A warning text for the unit's player; nothing for other units. The
  // second form carries a number, the third an argument stream.
  virtual void SendWarnMessage(int32_t /*textNo*/, uint8_t /*value*/) {}
  virtual void SendWarnMessage2(int32_t /*textNo*/, int32_t /*value*/, uint8_t /*level*/) {}
  virtual void SendWarnMessage3(int32_t /*textNo*/, const Kt::Stream& /*args*/, uint8_t /*level*/) {}

  const Kt::GUID& GetID() const { return m_kGuid; }
  void SetID(const Kt::GUID& guid) { m_kGuid = guid; }
  const std::wstring& GetName() const { return m_kName; }
  void SetName(const std::wstring& name) { m_kName = name; }
  QdInventory* GetInven() { return &m_kInven; }
  const QdInventory* GetInven() const { return &m_kInven; }
  // The abilities kept beside the unit's own for its totals; none for most
  // kinds of unit.
  virtual const CAbilObject* GetExtraAbilObject() const { return nullptr; }
  CSkill& GetSkill() { return m_kSkill; }
  const CSkill& GetSkill() const { return m_kSkill; }
  QdUnitEffectMgr& GetEffectMgr() { return m_kEffect; }
  void AddCurseEffect(CEffect* effect);

  // Effects: immunities, resistance (its substitute is tried once, without a
  // substitute of its own), replacement of a weaker effect of the family,
  // extra duration and the announcement of record flag 0x1.
  CEffect* AddEffect(SEffectCreateInfo& info);
  // On behalf of a caster (null: none); type 0 stands for 4.
  CEffect* AddEffect(int32_t effectNo, int32_t value, const SActArg* args, CUnit* caster, uint8_t effectType);
  // Takes one caster off; the effect goes with its last caster.
  bool DeleteEffect(int32_t key, bool sameFamily);
  bool CancelEffect(int32_t key, bool sameFamily);
  void DeleteMarkedEffects();
  void ClearCurseEffect(bool now);
  CEffect* GetEffect(int32_t key, bool sameFamily) const { return m_kEffect.FindEffect(key, sameFamily); }
  CEffect* GetItemEffect(int32_t key, bool sameFamily) const { return m_kEffect.FindItemEffect(key, sameFamily); }
  CEffect* FindEffect(int32_t key) const { return m_kEffect.GetEffect(key); }
  bool IsEffect(int32_t key, bool sameFamily) const { return m_kEffect.IsItemEffect(key, sameFamily); }
  // The effects of the worn equipment, announced as rebuilt.
  void ResetItemEffects();
  void AddEquipItemEffects();
  // Adds the effects of the set steps reached by the worn and the
  // second-set items and deletes those of steps no longer reached.
  void RefreshSetItemEffects();
  // Effects of the items' sets: those of the step the unit has reached go to
  // kept, the set's other effects to dropped.
  void CollectSetItemEffects(const std::list<QdItemWrapper>& items, std::set<int32_t>& kept,
                             std::set<int32_t>& dropped) const;
  // The effect of the card item the socket-card table names for the pair.
  void SetSocketCardEffect(bool add, int32_t key1, int32_t key2);
  void RefreshEffectAbils();
  void SetEffectMgrValue(int32_t value) { m_kEffect.SetAcceptKey(value); }
  // The effects the unit's skill filter under the key deletes (kind 4: only
  // those of the caster).
  void RemoveFilterEffects(CUnit* caster, int32_t key);
  const std::set<int32_t>& GetCurseEffects() const { return m_kCurseEffects; }

  // The summoner or owner, else the unit itself.
  const Kt::GUID& GetCaller() const;
  bool HasCaller() const;
  void SetCaller(const Kt::GUID& guid) { m_kCallerGuid = guid; }
  // The summoner or owner as stored (null: none).
  const Kt::GUID& GetCallerGuid() const { return m_kCallerGuid; }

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
  // The first target of the aggro meter's aggro order; false without a
  // meter or a target.
  bool GetAggroTarget(Kt::GUID& out) const;
  // The unit's premium service; only players hold one.
  virtual const QdPremiumService* GetPremiumService() const { return nullptr; }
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
  // The list's units become the targets, in its order.
  void SetTargetList(const UNIT_PTR_ARRAY& units);

  // Records a hit on the target: touched now, appended when unknown.
  void TouchTarget(const Kt::GUID& guid);
  const Kt::GUID& GetReserveTarget() const { return m_kReserveTarget; }
  void SetReserveTarget(const Kt::GUID& guid) { m_kReserveTarget = guid; }
  void UseReserveTarget(bool clear);

  // Who hit the unit, each once with the kind of its latest record (3: a hit
  // that showed on the unit).
  using CONT_ATTACKER = std::map<Kt::GUID, int32_t>;
  const CONT_ATTACKER& GetAttackerList() const { return m_kAttackers; }
  // Records the caster with kind 3 when it is not null, and keeps it as the
  // last attacker.
  void SetLastAttacker(const Kt::GUID& caster);
  const Kt::GUID& GetLastAttacker() const { return m_kLastAttacker; }

  // Summoned units, and those released less than 10001 ms ago; the list
  // holds up to the unit's maximum unless an add lifts the limit.
  static constexpr size_t kMaxSummonUnits = 8;
  virtual size_t GetMaxSummonUnitCount() const { return kMaxSummonUnits; }
  bool AddSummonUnit(const Kt::GUID& guid, int32_t classNo, uint32_t flags, size_t maxCount);
  bool DeleteSummonUnit(const Kt::GUID& guid);
  size_t GetSummonUnitCount() const { return m_kSummonUnits.size(); }
  Kt::GUID GetSummonUnit(size_t index) const;
  void ClearSummonUnit() { m_kSummonUnits.clear(); }
  bool IsSummonUnit(const Kt::GUID& guid, bool checkReleased);
  bool HasSummonClass(int32_t classNo) const;
  static bool ReleasedRecently(uint32_t releasedAt, uint32_t now) { return now - releasedAt < 10001; }

  // A shot the unit fired, kept to check the hits reported for it.
  struct SShotRecord {
    POINT3 kOrigin;
    uint32_t iSecond = 0;
    float fRange = 0.0f;
    int32_t iActionNo = 0;
    uint32_t iTime = 0;  // expiry key
    std::vector<uint8_t> kHitCounts;
    uint8_t byTargetSlots = 0;
    uint8_t byHitsPerSlot = 0;
  };
  // False when the key is taken. Every target slot gets a hit count.
  bool AddShotRecord(int32_t key, const SShotRecord& record);
  // 0, or the code of the first test the hit fails.
  Kt::HRESULT CheckShotHit(int32_t actionNo, int32_t key, uint8_t slot, const POINT3& point, int32_t radius,
                           bool count);
  // Drops the records, in key order, up to the first one later than the time.
  void ExpireShotRecords(uint32_t time);
  size_t GetShotRecordCount() const { return m_kShotRecords.size(); }

  // The groggy gauge (6331) drains towards 0 by steps of ability 7713 ms.
  int32_t UpdateGroggyGauge(uint32_t elapsed, float rate);
  int32_t GetGroggyRecoveryValue(float rate) const;
  bool ConsumeAbil6334(int32_t amount);
  int32_t GetAbil3003Scaled() const;
  int32_t GetLevelDiff(const CUnit& other) const;
  bool HasAbil507Bits(int32_t mask) const { return (GetAbil(507) & mask) != 0; }
  bool SetGoalPos(const POINT3& point);
  const POINT3& GetGoalPos() const { return m_kPos2; }
  const SPackedDir& GetMoveDir() const { return m_kMoveDir; }
  void SetMoveDir(const SPackedDir& dir) { m_kMoveDir = dir; }
  // The facing direction as one 32-bit value: its three bytes x, y and z
  // from the low byte up, the top byte 0. Setting keeps the low three bytes.
  // The actor stores its direction code in the low byte; (0, 1, 0) after
  // Init reads 0x100, a code of 0 (none).
  int32_t GetFrontDirection() const;
  void SetFrontDirection(int32_t direction);
  const Kt::GUID& GetGuid2() const { return m_kGuid2; }
  void SetGuid2(const Kt::GUID& guid) { m_kGuid2 = guid; }
  bool GetHitFlag() const { return m_bHitFlag; }
  void SetHitFlag(bool flag) { m_bHitFlag = flag; }
  CUnit& SetAttackValue(int32_t value) {
    m_kAttackInfo.iMode = value;
    return *this;
  }
  // The attack record's flag, cleared.
  uint8_t TakeAttackFlag();
  void AddEffectSetEntry(const std::pair<int32_t, int32_t>& entry);
  void RemoveEffectSetEntry(const std::pair<int32_t, int32_t>& entry) { m_kEffectSet.erase(entry); }
  const std::set<std::pair<int32_t, int32_t>>& GetEffectSet() const { return m_kEffectSet; }
  void NotifyMessage60020();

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
  // The registered watchers on other servers, after a successful send.
  void SendToRemoteRecipients(const Kt::Stream& stream) const;

  uint32_t m_iCheckTime = 0;
  uint32_t m_iHPRegenTime = 0;
  uint32_t m_iMPRegenTime = 0;
  uint32_t m_iGaugeRegenTime = 0;
  uint32_t m_iState = 0;
  uint32_t m_iDelay = 0;
  uint32_t m_iDeadTime = 0;
  SUnitBasic1 m_kBasic1;
  SUnitBasic2 m_kBasic2;
  SPackedDir m_kMoveDir;
  SPackedDir m_kFrontDir;
  POINT3 m_kPos2;
  int32_t m_iPlayerValue = 0;

  // Stores a base value in its basic field (7041 to 7071 in the fields their
  // totals add up); false for a type without one.
  bool SetBaseValue(uint16_t type, int32_t value);
  // Sends a value a kind keeps outside the base's store (flags 1 send, 2
  // broadcast) and reacts to it; true.
  bool ReportAbil(uint16_t type, int32_t value, bool send, bool broadcast);

 private:
  bool PassesTeamRule(const CUnit& target, int32_t casterOwner, int32_t targetOwner, int32_t kinds,
                      const CAbilObject* skillDef) const;
  bool PassesRehitRule(const CUnit& target, const CAbilObject* skillDef, int32_t rehitInterval);
  // tried holds the effects of the running chain of substitutes (an effect
  // resisted adds its substitute, which may be resisted in its turn); a
  // substitute already tried ends the chain.
  CEffect* AddEffectRecord(SEffectCreateInfo& info, std::vector<int32_t>& tried);
  CEffect* AddEffectFor(int32_t effectNo, int32_t value, const SActArg* args, CUnit* caster, uint8_t effectType,
                        std::vector<int32_t>& tried);
  // Deletes the effect an added one replaces; false when it is the new one.
  void DeleteSuperseded(int32_t key, int32_t newEffectNo);
  void AnnounceAddedEffect(const CEffect& effect, const SEffectCreateInfo& info, uint8_t flags);
  // The field of an ability kept in the basic records; null for others.
  struct SBasicField {
    void* pField = nullptr;
    int width = 0;  // -16 signed 16-bit, 8 and 16 unsigned, 32 signed
  };
  SBasicField BasicField(uint16_t type);
  bool GetBasicField(uint16_t type, int32_t& value) const;
  int32_t ComputedAbil(uint16_t type) const;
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
  uint32_t m_iRecordValue = 0;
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
  std::set<std::pair<int32_t, int32_t>> m_kEffectSet;
  std::set<int32_t> m_kCurseEffects;
  uint8_t m_byFlags = 3;
  std::map<int32_t, SShotRecord> m_kShotRecords;
  CONT_RECIPIENT m_kRecipients;
  int32_t m_iLinkValue = 0;
  int32_t m_iLinkValue2 = 0;
  bool m_bInDamageAction = false;
  Kt::GUID m_kAttackerGuid;
  Kt::GUID m_kGuardianGuid;
  CONT_ATTACKER m_kAttackers;
  Kt::GUID m_kLastAttacker;
};
