#pragma once
// The targets of one action with the outcome of the hit on each, and the
// application of those outcomes to the scene: hit points, deaths and
// revivals, action effects, hit reactions and, through the hit displays,
// damage numbers, miss and block marks, element particles, reflected damage
// and the damage lines of the chat log. Main thread only.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/actions/QdActionTargetInfo.h"

class CSkillDef;
class CUnit;
class IActionActor;
class IActionPilot;
class QdActionResult;

class QdActionTargetList {
 public:
  // Effect numbers the application treats by number.
  static constexpr int32_t ACTIONEFFECT_HIT_REACTION = 100001901;
  static constexpr int32_t ACTIONEFFECT_DIE = 100002101;
  static constexpr int32_t ACTIONEFFECT_DIE2 = 100002103;
  static constexpr int32_t ACTIONEFFECT_RESURRECTION01 = 11101;
  // The display loop of a result's hit count (ability 108) stops here.
  static constexpr int32_t MAX_DISPLAYED_HITS = 100;

  QdActionTargetList() = default;
  QdActionTargetList(const QdActionTargetList&) = default;
  QdActionTargetList& operator=(const QdActionTargetList&) = default;
  // Script values that kept the list read as nil once it is gone.
  ~QdActionTargetList();
  QdActionTargetList(const Kt::GUID& caster, int32_t instanceID, int32_t actionNo, uint32_t syncStamp = 0)
      : m_kCaster(caster), m_iInstanceID(instanceID), m_iActionNo(actionNo), m_uiSyncStamp(syncStamp) {}

  // Plain list operations.
  void Add(const QdActionTargetInfo& info) { m_kTargets.push_back(info); }
  int32_t size() const { return static_cast<int32_t>(m_kTargets.size()); }
  bool empty() const { return m_kTargets.empty(); }
  // Null outside the list.
  QdActionTargetInfo* GetTargetInfo(int32_t index);
  const QdActionTargetInfo* GetTargetInfo(int32_t index) const;
  bool RemoveAt(int32_t index);
  bool Swap(int32_t a, int32_t b);
  void clear() { m_kTargets.clear(); }
  QdActionTargetInfo* FindTargetInfo(const Kt::GUID& target);
  std::vector<QdActionTargetInfo>& GetTargets() { return m_kTargets; }
  const std::vector<QdActionTargetInfo>& GetTargets() const { return m_kTargets; }

  bool IsActionEffectApplied() const { return m_bActionEffectApplied; }
  void SetActionEffectApplied(bool applied) { m_bActionEffectApplied = applied; }
  const Kt::GUID& GetCasterGUID() const { return m_kCaster; }
  void SetCasterGUID(const Kt::GUID& caster) { m_kCaster = caster; }
  int32_t GetActionInstanceID() const { return m_iInstanceID; }
  void SetActionInstanceID(int32_t instanceID) { m_iInstanceID = instanceID; }
  int32_t GetActionNo() const { return m_iActionNo; }
  void SetActionNo(int32_t actionNo) { m_iActionNo = actionNo; }
  uint32_t GetSyncStamp() const { return m_uiSyncStamp; }
  void SetSyncStamp(uint32_t stamp) { m_uiSyncStamp = stamp; }

  // Copies each entry's outcome into the entry of the same target in the
  // other list; false as soon as one target is missing there.
  bool CopyResultsTo(QdActionTargetList& other) const;
  void SetResultsConfirmed(bool confirmed);

  // Applies every target's outcome once.
  void ApplyActionEffects(bool noReactions, bool noDamageDisplay, float jitter, bool noReflection);
  // Applies the outcome of the entries of one target, flag untouched.
  void ApplyActionEffects(const Kt::GUID& target);
  // Shows a fraction of each damage and lowers the hit points by it; a
  // divisor of 0 or below is refused.
  void ApplyOnlyDamage(int32_t divisor, bool withEffects, float jitter);
  // A unit killed while it still loads is dropped with its packets.
  void ApplyDieEffectToStillLoadingPilot(const Kt::GUID& target, const QdActionResult* result);
  static bool IsHitReactionAllowed(const IActionPilot* targetPilot, const QdActionResult* result);

  // Hit displays.
  static void AttachElementHitEffects(CUnit* caster, IActionActor* target, QdActionResult* result);
  static void ShowMissOrBlock(const QdActionResult* result, IActionActor* caster, IActionActor* target);
  static void ShowDamageNumber(IActionActor* caster, IActionActor* target, int32_t damage, float jitter,
                               bool critical, const QdActionResult* result);
  static void ShowReflectedDamage(IActionActor* caster, IActionActor* target, int32_t reflected,
                                  const QdActionResult* result);
  static void AddDamageLogMessage(const IActionPilot* attacker, const IActionPilot* victim, int32_t value,
                                  const QdActionResult* result);
  // The defence stage from which numbers hide on hard defence grounds:
  // the configuration's "F7DamageHideStage" - 1, or 20 without it.
  static void SetDamageHideStage(int32_t stage);
  static int32_t GetDamageHideStage();

 private:
  // The caster's actor, with the form's line logged when it or its pilot is
  // missing.
  IActionActor* FindCasterActor(const char* noPilotLine, const char* noActorLine, IActionPilot*& casterPilot) const;
  // The target actor of an entry after the steps every form shares: a pilot
  // not there yet (a unit still loading) or a revival ends the entry.
  IActionActor* EntryTarget(const QdActionTargetInfo& entry, bool dieWhenLoading, IActionPilot*& pilot, CUnit*& unit);
  // Whether the list's sync stamp is newer than the pilot's last one, which
  // it then becomes.
  bool TakeHPStamp(IActionPilot& pilot) const;
  // The reaction of the one-target and partial forms, decided by the skill.
  // The one-target form counts chain attacks for skills of type 2, the
  // partial form for every type with that bit.
  void ReactToSkill(IActionActor& caster, IActionActor& target, const IActionPilot& pilot, const CUnit& unit,
                    const QdActionResult& result, const CSkillDef* skill, bool chainByTypeBit) const;
  void ShowHitNumbers(IActionActor& caster, IActionActor& target, const QdActionResult& result, float jitter,
                      bool noReflection) const;
  // One entry of ApplyOnlyDamage that was not missed.
  void ApplyPartialDamage(IActionActor& caster, IActionActor& target, IActionPilot& pilot, CUnit& unit,
                          const QdActionResult& result, const CSkillDef* skill, int32_t divisor, float jitter) const;

  std::vector<QdActionTargetInfo> m_kTargets;
  bool m_bActionEffectApplied = false;
  Kt::GUID m_kCaster;
  int32_t m_iInstanceID = -1;
  int32_t m_iActionNo = -1;
  uint32_t m_uiSyncStamp = 0;
};
