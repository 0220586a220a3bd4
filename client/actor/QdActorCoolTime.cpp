// Casting, cool times, toggles and the small skill timers of the actor.
// Millisecond times wrap: every comparison goes through a signed
// difference.
#include <algorithm>
#include <cstdint>

#include "base/util/Clock.h"
#include "base/util/Saturate.h"
#include "client/actor/ActorServices.h"
#include "client/actor/TriggerPackets.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "base/memory/TSingleton.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"

namespace {

// The pilot's text value that names the normal attack action.
constexpr int32_t kNormalAttackText = 1045;
// Opened by SkillCastingConfirmed and closed by CutSkillCasting, for the local player's actor
// only.
const wchar_t kCastBarId[] = L"SKILL_CASTTIME_BAR";

// later - earlier across the wrap of the millisecond clock.
int64_t ElapsedMs(uint32_t uiEarlier, uint32_t uiLater) { return static_cast<int32_t>(uiLater - uiEarlier); }

const CSkillDef* SkillDefOf(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// Skills of one family share one entry in the cool time map, so map lookups by skill number must
// go through this key. Without the seam a skill whose ParentSkill is 100 gets key 100, and one
// without a parent gets its own number.
int32_t CoolKeyOf(int32_t iSkillNo) {
  const ActionSeams& kSeams = ActionSeams::Get();
  if (kSeams.keySkillNo) return kSeams.keySkillNo(iSkillNo);
  const CSkillDef* pkSkill = SkillDefOf(iSkillNo);
  return pkSkill != nullptr && pkSkill->ParentSkill != 0 ? pkSkill->ParentSkill : iSkillNo;
}

// The end is strict: an entry of 500 ms started at 1000 still counts at 1500 and has run out at
// 1501. A start that lies ahead of now has not run out.
bool HasRunOut(const QdActor::SSkillCoolTime& kEntry, uint32_t uiNow) {
  const int64_t iPassed = ElapsedMs(kEntry.dwStartTime, uiNow);
  return iPassed > 0 && iPassed > static_cast<int64_t>(kEntry.dwDuration);
}

// The touch-damage test: shapes of the monsters' attack volumes.
constexpr NxU32 kTouchShapes = 100;
constexpr NxU32 kTouchGroups = 1032;
constexpr int32_t kTouchObjectKind = 2;
constexpr int32_t kTouchValue = 16;

}  // namespace

// Gives callers the key that FindKeySkillCoolTime expects.
int32_t QdActor::KeySkillOf(int32_t iSkillNo) { return CoolKeyOf(iSkillNo); }

// A sub player starts the time on its owner as well as on itself. IsInCoolTime asks the owner when
// there is one, and the own entry serves when there is none.
void QdActor::StartSkillCoolTime(int32_t iSkillNo) {
  if (GetUnitType() == UT_SUB_PLAYER) {
    QdActor* pkOwner = FindOwnerActor();
    if (pkOwner != nullptr) pkOwner->StartSkillCoolTime(iSkillNo);
  }
  StartOwnCoolTime(iSkillNo);
}

void QdActor::StartOwnCoolTime(int32_t iSkillNo) {
  const uint32_t uiNow = Kt::TimeGetTime();
  const int32_t iKey = CoolKeyOf(iSkillNo);
  const auto kFound = m_kSkillCoolTimeMap.find(iKey);
  // An entry still in the map only has its clock restarted. Its length stays, and the global and
  // linked entries below are not touched.
  if (kFound != m_kSkillCoolTimeMap.end()) {
    kFound->second.dwStartTime = uiNow;
    return;
  }
  const CSkillDef* pkSkill = SkillDefOf(iSkillNo);
  if (pkSkill == nullptr) return;
  int64_t iCool = pkSkill->GetAbil(2012);
  const CUnit* pkUnit = GetUnit();
  if (iCool > 0 && pkUnit != nullptr) {
    // The reduction is in ten-thousandths: 8000 ms with 2500 becomes 8000 - 2000 = 6000. It stops
    // at 0 before the flat addition, and the 64-bit product cannot overflow.
    iCool = std::max<int64_t>(iCool - iCool * pkUnit->GetAbil(3421) / 10000, 0);
    iCool += pkUnit->GetSkill().GetCoolTimeAdd();
  }
  const int32_t iGlobal = pkSkill->GetAbil(551);
  // The global entry belongs to no skill.
  if (iGlobal > 0) m_kSkillCoolTimeMap.insert({0, {0, uiNow, static_cast<uint32_t>(iGlobal)}});
  // The flat addition may be negative, so the length is tested again before it becomes unsigned.
  if (iCool >= 1) m_kSkillCoolTimeMap.insert({iKey, {iSkillNo, uiNow, static_cast<uint32_t>(iCool)}});
  const auto* pkPlayer = dynamic_cast<const QdControlUnit*>(pkUnit);
  if (pkPlayer == nullptr) return;
  // Ten abilities can each name a family whose learned skill cools down along with this one.
  for (uint16_t wType = 270; wType <= 279; ++wType) {
    const int32_t iLinked = pkPlayer->GetMySkill().GetLearnedSkillInFamily(pkSkill->GetAbil(wType), true);
    if (iLinked <= 0) continue;
    const CSkillDef* pkLinked = SkillDefOf(iLinked);
    if (pkLinked == nullptr) continue;
    // A linked skill without a time of its own takes the length worked out for the skill that was
    // started.
    const int32_t iOwn = pkLinked->GetAbil(281);
    // A linked entry is made whatever its length; a negative cool time of
    // the table lasts nothing rather than wrapping to weeks.
    const int64_t iDuration = std::max<int64_t>(iOwn < 1 ? iCool : iOwn, 0);
    m_kSkillCoolTimeMap.insert({CoolKeyOf(iLinked), {iSkillNo, uiNow, static_cast<uint32_t>(iDuration)}});
  }
}

// True when the skill may not start yet. bOther tells the two reasons apart: false when the
// skill's own family is cooling, true when only the global entry holds it back.
bool QdActor::IsInCoolTime(int32_t iActionNo, bool& bOther) const {
  if (GetUnitType() == UT_SUB_PLAYER) {
    const QdActor* pkOwner = FindOwnerActor();
    if (pkOwner != nullptr) return pkOwner->IsInCoolTime(iActionNo, bOther);
  }
  // Cleared first, so that an old value of the caller does not survive the early returns.
  bOther = false;
  if (m_kSkillCoolTimeMap.count(CoolKeyOf(iActionNo)) != 0) return true;
  const CSkillDef* pkSkill = SkillDefOf(iActionNo);
  // Such skills pass over the global entry, but the test above still holds them to their own cool
  // time.
  if (pkSkill != nullptr && (pkSkill->GetAbil(2022) == 1 || pkSkill->GetAbil(3127) >= 1)) return false;
  if (m_kSkillCoolTimeMap.count(0) == 0) return false;
  bOther = true;
  return true;
}

void QdActor::AddChainAttack(int32_t iSkillNo) {
  const auto& kAddHit = ActorServices::Get().addChainAttackHit;
  if (kAddHit) kAddHit(iSkillNo);
}

// Only the skill number in the entry is cleared. The entry keeps its clock, so IsInCoolTime still
// finds it until it runs out.
void QdActor::CutSkillCoolTime(int32_t iSkillNo) {
  const auto kFound = m_kSkillCoolTimeMap.find(CoolKeyOf(iSkillNo));
  if (kFound != m_kSkillCoolTimeMap.end()) kFound->second.iSkillNo = 0;
}

void QdActor::RebuildSkillCoolTimes() {
  // Cleared before the unit is looked for, so an actor without a unit ends with an empty map.
  m_kSkillCoolTimeMap.clear();
  ActorServices& kServices = ActorServices::Get();
  const CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return;
  const uint32_t uiNow = Kt::TimeGetTime();
  const uint32_t uiServerNow = kServices.serverTime ? kServices.serverTime() : uiNow;
  const CSkill& kSkill = pkUnit->GetSkill();
  const int32_t iExtra = kSkill.GetCoolTimeAdd();
  CSkill::COOLTIME_ITER kAt;
  CSkill::COOLTIME_ENTRY kEntry;
  for (bool bMore = kSkill.FirstCoolTime(kAt, kEntry); bMore; bMore = kSkill.NextCoolTime(kAt, kEntry)) {
    const auto& [iSkillNo, uiEnd] = kEntry;
    const CSkillDef* pkSkill = iSkillNo != 0 ? SkillDefOf(iSkillNo) : nullptr;
    if (pkSkill == nullptr) continue;
    int64_t iDuration = pkSkill->GetAbil(2012);
    if (iExtra <= iDuration) iDuration += iExtra;
    // The end is in server time while the map runs on the local clock, so only the time left is
    // carried over. With 6000 ms in all and 2000 left, the entry starts 4000 before now.
    const int64_t iRemaining = std::max<int64_t>(ElapsedMs(uiServerNow, uiEnd), 0);
    // The start may lie before the clock's zero: it wraps like the clock.
    const uint32_t uiStart = uiNow + static_cast<uint32_t>(iRemaining - iDuration);
    m_kSkillCoolTimeMap.insert({CoolKeyOf(iSkillNo), {iSkillNo, uiStart, static_cast<uint32_t>(iDuration)}});
  }
}

// Takes a share of the time left, in ten-thousandths, off each running entry, the global one
// included. With 10000 ms, 4000 passed and a rate of 5000, the start moves back by 3000 and 3000
// are left. The length stays as it was, and AdvanceCastingAndCoolTime does the erasing.
void QdActor::ReduceSkillCoolTimes(int32_t iRate) {
  const uint32_t uiNow = Kt::TimeGetTime();
  for (auto& [iKey, kEntry] : m_kSkillCoolTimeMap) {
    if (ElapsedMs(kEntry.dwStartTime, uiNow) <= 0) continue;
    const int64_t iRemaining = static_cast<int64_t>(kEntry.dwDuration) - ElapsedMs(kEntry.dwStartTime, uiNow);
    if (iRemaining <= 0) continue;
    kEntry.dwStartTime -= static_cast<uint32_t>(iRemaining * iRate / 10000);
  }
}

void QdActor::AdvanceCastingAndCoolTime() {
  const uint32_t uiNow = Kt::TimeGetTime();
  // The comparison is strict, so a cast of length 0 completes once the clock has moved on, not in
  // the same millisecond.
  if (m_iCastingSkillNo != 0 && ElapsedMs(m_dwCastingStartTime, uiNow) > static_cast<int64_t>(m_dwCastingTime)) {
    if (m_pkAction != nullptr) {
      m_pkAction->CastingCompleted(this, m_pkAction);
      RebuildIgnoreEffects(m_pkAction);
    }
    // Cleared with or without an action, so one cast completes only once.
    m_iCastingSkillNo = 0;
  }
  for (auto kIt = m_kSkillCoolTimeMap.begin(); kIt != m_kSkillCoolTimeMap.end();) {
    // erase returns the following entry, which lets the walk go on after a removal.
    kIt = HasRunOut(kIt->second, uiNow) ? m_kSkillCoolTimeMap.erase(kIt) : std::next(kIt);
  }
}

void QdActor::SkillCastingConfirmed(int32_t iSkillNo) {
  // A confirmation for another action than the running one is dropped, except in single mode.
  if (m_pkAction == nullptr || (iSkillNo != m_pkAction->GetActionNo() && !ActionSeams::SingleMode())) return;
  const CSkillDef* pkSkill = SkillDefOf(iSkillNo);
  if (pkSkill == nullptr) {
    client::AssertLine("QdActor::SkillCastingConfirmed", __LINE__, "pkSkillDef");
    return;
  }
  const int64_t iBase = pkSkill->GetAbil(2019);
  // Set even when the cast time turns out to be 0, since AdvanceCastingAndCoolTime completes only
  // a cast with a skill number.
  m_iCastingSkillNo = iSkillNo;
  m_dwCastingStartTime = Kt::TimeGetTime();
  int64_t iCast = 0;
  const CUnit* pkUnit = GetUnit();
  if (iBase > 0) {
    const int64_t iRate = pkUnit != nullptr ? pkUnit->GetAbil(2304) : 0;
    const int64_t iExtra = pkUnit != nullptr ? pkUnit->GetSkill().GetCastTimeAdd() : 0;
    // A base of 2000 with a rate of 2500 and 100 extra gives 2000 - 500 + 100 = 1600; a negative
    // result becomes 0.
    iCast = std::max<int64_t>(iBase - iBase * iRate / 10000 + iExtra, 0);
  }
  m_dwCastingTime = static_cast<uint32_t>(iCast);
  if (IsMyActor() && m_dwCastingTime != 0) RestartWindowBar(kCastBarId, static_cast<int32_t>(m_dwCastingTime), true);
}

// Forgets the cast without calling CastingCompleted, whichever skill number is passed. The running
// action stays in place.
void QdActor::CutSkillCasting(int32_t) {
  m_iCastingSkillNo = 0;
  if (IsMyActor()) CloseOpenWindow(kCastBarId);
}

// Puts the next action in place of the running one and completes the cast on it. pkNextAction must
// not be null.
void QdActor::CastingComplete(QdAction* pkNextAction) {
  if (m_pkAction != nullptr) {
    // Parameters and slot are taken over before the old action goes back to the pool, after which
    // it must not be read.
    m_pkAction->CopyParamTo(*pkNextAction);
    pkNextAction->SetSlot(m_pkAction->GetCurrentSlot());
    QdActionPool::Instance().ReleaseAction(m_pkAction);
  }
  m_pkAction = pkNextAction;
  m_pkAction->CastingCompleted(this, m_pkAction);
  RebuildIgnoreEffects(m_pkAction);
  NiLogger(12, "Casting Complete  Actor : %s Action : %s,%d,%d,%d,%d\n", GetID().c_str(), m_pkAction->GetID().c_str(),
           m_pkAction->GetActionNo(),
           m_pkAction->GetActionInstanceID(),
           static_cast<int32_t>(m_pkAction->GetActionParam()), m_pkAction->GetEnable() ? 1 : 0);
}

void QdActor::SendBeginCast(int32_t iSkillNo) {
  const CSkillDef* pkSkill = SkillDefOf(iSkillNo);
  ActorServices& kServices = ActorServices::Get();
  if (pkSkill != nullptr && pkSkill->GetAbil(2018) == 4 && kServices.requestBeginCast) {
    kServices.requestBeginCast(iSkillNo);
  }
}

// Two containers are kept in step: the list holds the keys in the order they were switched on, the
// other answers GetActionToggleState.
void QdActor::ActionToggleStateChange(int32_t iActionNo, bool bOn) {
  const int32_t iKey = CoolKeyOf(iActionNo);
  if (bOn) {
    // A second switch-on stops here, which keeps the list free of duplicates; switching off
    // removes one list entry only.
    if (m_kActiveToggleSkills.count(iKey) != 0) return;
    m_kActionToggleSet.push_back(iKey);
    m_kActiveToggleSkills.insert(iKey);
    return;
  }
  const auto kFound = std::find(m_kActionToggleSet.begin(), m_kActionToggleSet.end(), iKey);
  if (kFound != m_kActionToggleSet.end()) m_kActionToggleSet.erase(kFound);
  m_kActiveToggleSkills.erase(iKey);
}

bool QdActor::GetActionToggleState(int32_t iActionNo) const {
  // Number 0 stands for the action now running.
  if (iActionNo == 0) iActionNo = GetActionNo();
  return m_kActiveToggleSkills.count(CoolKeyOf(iActionNo)) != 0;
}

void QdActor::SetNormalAttackEndTime() { m_dwNormalAttackEndTime = Kt::TimeGetTime(); }

// The limit itself still counts: 0.5 seconds allows a follow-up until 500 ms after
// SetNormalAttackEndTime.
bool QdActor::CanNowConnectToNextComboAttack(float fSeconds) const {
  // Held to the range of a signed tick difference: scripts may pass any number.
  return ElapsedMs(m_dwNormalAttackEndTime, Kt::TimeGetTime()) <= Kt::SaturateToInt32(fSeconds * 1000.0f);
}

void QdActor::StartNormalAttackFreeze() { m_dwNormalAttackFreezeStart = Kt::TimeGetTime(); }

int32_t QdActor::GetNormalAttackFreezeElapsedTime() const {
  // A start of 0 means that no freeze has begun, told to the caller as -1.
  if (m_dwNormalAttackFreezeStart == 0) return -1;
  return static_cast<int32_t>(ElapsedMs(m_dwNormalAttackFreezeStart, Kt::TimeGetTime()));
}

// An effect ignored already (listed, or refused by the unit's filter) is
// not listed again.
void QdActor::AddIgnoreEffect(int32_t iEffectNo) {
  if (!IsIgnoreEffect(iEffectNo)) m_kIgnoreEffects.push_back(iEffectNo);
}

// Only the list is changed; an effect that the unit's filter refuses stays ignored.
void QdActor::RemoveIgnoreEffect(int32_t iEffectNo) {
  const auto kFound = std::find(m_kIgnoreEffects.begin(), m_kIgnoreEffects.end(), iEffectNo);
  if (kFound != m_kIgnoreEffects.end()) m_kIgnoreEffects.erase(kFound);
}

bool QdActor::IsIgnoreEffect(int32_t iEffectNo) const {
  if (std::find(m_kIgnoreEffects.begin(), m_kIgnoreEffects.end(), iEffectNo) != m_kIgnoreEffects.end()) return true;
  CUnit* pkUnit = GetUnit();
  // Without a unit every effect counts as ignored. With one, both filter checks must let the
  // effect through.
  if (pkUnit == nullptr) return true;
  return !(pkUnit->CheckSkillFilter(iEffectNo, nullptr, 6) && pkUnit->CheckSkillFilter(iEffectNo, nullptr, 0));
}

// Looks for monster shapes that overlap the local player's capsule. For each one that passes the
// tests it sends a trigger request and reserves the touch reaction; no damage is worked out here.
void QdActor::CheckTouchDamage() {
  NxScene* pkScene = m_kPhysics.GetScene();
  NxController* pkController = m_kPhysics.GetController();
  if (!IsMyActor() || pkScene == nullptr || pkController == nullptr || GetUnitType() != UT_PLAYER) return;
  // Only while the world holds the character among its objects.
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  if (pkWorld == nullptr || pkWorld->FindActor(GetPilotGuid()) != this) return;
  if (!GetCanHit() || m_bDownState) return;
  // The capsule stands upright around the controller, as the world does.
  const NiPoint3 kPos = GetPos();
  // p0 and p1 are the ends of the capsule's inner line, and the radius reaches beyond them at top
  // and bottom.
  const float fHalf = pkController->getHeight() * 0.5f;
  NxCapsule kCapsule;
  kCapsule.p0 = NxVec3(kPos.x, kPos.y, kPos.z - fHalf);
  kCapsule.p1 = NxVec3(kPos.x, kPos.y, kPos.z + fHalf);
  kCapsule.radius = pkController->getRadius();
  NxShape* apkShapes[kTouchShapes] = {};
  const NxU32 uiCount = pkScene->overlapCapsuleShapes(kCapsule, NX_DYNAMIC_SHAPES, kTouchShapes, apkShapes, nullptr,
                                                      kTouchGroups, nullptr, true);
  CUnit* pkPlayer = GetUnit();
  // Bounded by the array's size as well as by the count, so no entry past the array is read.
  for (NxU32 i = 0; i < uiCount && i < kTouchShapes; ++i) {
    // The cast is unchecked: a shape in these groups must carry a QdActor or null in userData.
    auto* pkMonster = static_cast<QdActor*>(apkShapes[i]->userData);
    if (pkMonster == nullptr || pkMonster == this || pkMonster->IsDownState()) continue;
    if (pkMonster->GetActionID() == "a_die") continue;
    CUnit* pkUnit = pkMonster->GetUnit();
    if (pkUnit == nullptr || pkUnit->GetAbil(556) == 0 || !TouchesByVolume(*pkMonster, *pkUnit, apkShapes[i])) continue;
    if (!pkUnit->IsTarget(pkPlayer, true, 2, nullptr, -1) || pkUnit->IsDead()) continue;
    // A player who ignores the damage reaction is passed over, unless the monster's ability 577 is
    // at least 1.
    if (IsIgnoreEffect(kDamageReaction) && pkUnit->GetAbil(577) < 1) continue;
    Kt::Stream kPacket = MakeTriggerRequest(kTouchObjectKind, pkMonster->GetPilotGuid(), kTouchValue);
    client::SendPacket(kPacket);
    QdAction* pkAction = ReserveTransitAction("a_touch_dmg", 0);
    if (pkAction != nullptr) {
      // The reaction gets the position of the touched shape, not that of the monster actor.
      const NxVec3 kAt = apkShapes[i]->getGlobalPose().t;
      pkAction->SetParamAsPoint(20110630, NiPoint3(kAt.x, kAt.y, kAt.z));
    }
  }
}

bool QdActor::TouchesByVolume(const QdActor& kMonster, const CUnit& kUnit, const NxShape* pkShape) {
  // At 0 the monster has no restriction, and each of its volumes counts.
  if (kUnit.GetAbil(2500) == 0) return true;
  // The allowed numbers start at 1, so index 2 is compared as 3. A negative index is treated as
  // the first volume.
  const int32_t iVolume = std::max(kMonster.m_kPhysics.ABVIndexOf(pkShape), 0) + 1;
  for (uint16_t wType = 2501; wType <= 2510; ++wType) {
    const int32_t iAllowed = kUnit.GetAbil(wType);
    // The first 0 ends the list: with 2, 3, 0 only volumes 2 and 3 count.
    if (iAllowed == 0) break;
    if (iAllowed == iVolume) return true;
  }
  return false;
}

// Expects a key from KeySkillOf, not a plain skill number. When nothing is found both outputs keep
// their old values.
bool QdActor::FindKeySkillCoolTime(int32_t iKeySkillNo, uint32_t& dwStartTick, uint32_t& dwDuration) const {
  const auto kFound = m_kSkillCoolTimeMap.find(iKeySkillNo);
  if (kFound == m_kSkillCoolTimeMap.end()) return false;
  dwStartTick = kFound->second.dwStartTime;
  dwDuration = kFound->second.dwDuration;
  return true;
}

// Takes a plain skill number and finds the key itself. The pointer leads into the map, so it must
// not be kept past the entry's removal.
const QdActor::SSkillCoolTime* QdActor::FindCoolTime(int32_t iSkillNo) const {
  const auto kFound = m_kSkillCoolTimeMap.find(CoolKeyOf(iSkillNo));
  return kFound != m_kSkillCoolTimeMap.end() ? &kFound->second : nullptr;
}

void QdActor::SetNormalAttackActionID(const std::string& kID) {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return;
  // An empty ID removes the text, after which GetNormalAttackActionID finds none and returns an
  // empty string.
  if (kID.empty()) {
    pkPilot->RemoveAbilText(kNormalAttackText);
  } else {
    pkPilot->SetAbilText(kNormalAttackText, kID, 0);
  }
}

std::string QdActor::GetNormalAttackActionID() const {
  const QdPilot* pkPilot = GetQdPilot();
  const std::string* pkText = pkPilot != nullptr ? pkPilot->GetAbilText(kNormalAttackText) : nullptr;
  return pkText != nullptr ? *pkText : std::string();
}
