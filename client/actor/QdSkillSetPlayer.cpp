/*
 * Keeps numbered skill sets and plays one of them as a queue of steps. PrepareSkillSet fills the
 * queue, Start sets the first step's fire time, and Pop hands out its skill once Ready agrees.
 * After a Pop the phase blocks further steps until Start is called again. The state holds the
 * number of the prepared set and keeps a second one out until Clear removes steps or Start or
 * Ready finds the queue empty.
 */
#include "client/actor/QdSkillSetPlayer.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/ActionSeams.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"

namespace {

constexpr int32_t kSkillSetSlots = 10;
constexpr int32_t kLevelText = 224;

// The skill tree's definition of the skill's key skill, else the skill's own.
const CSkillDef* SkillSetDefOf(int32_t iSkillNo) {
  SActionSkillTreeNode kNode;
  const ActionSeams& kSeams = ActionSeams::Get();
  if (kSeams.skillTreeNode && kSeams.skillTreeNode(QdActor::KeySkillOf(iSkillNo), kNode) && kNode.pkDef != nullptr) {
    return kNode.pkDef;
  }
  // May come back null, which GetSkillSetNames skips.
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

}  // namespace

bool QdSkillSetPlayer::Start(float fNow) {
  if (m_kSteps.empty()) {
    m_byState = 0;
    return false;
  }
  if (m_byPhase != PHASE_STARTED) {
    SStep& kFirst = m_kSteps.front();
    // The delay counts from the Start call that arms this step: 15 at time 100 gives 101.5.
    // Further calls while started leave the time alone.
    kFirst.fFireTime = fNow + static_cast<float>(kFirst.byDelay) / 10.0f;
    m_byPhase = PHASE_STARTED;
  }
  return true;
}

bool QdSkillSetPlayer::Ready(bool bForce, float fNow) {
  if (m_kSteps.empty()) {
    m_byState = 0;
    return false;
  }
  // Even a forced call waits here for the next Start.
  if (m_byPhase == PHASE_TAKEN) return false;
  if (!bForce && fNow < m_kSteps.front().fFireTime) return false;
  // Skill 0 is a pure pause: once its time has come the step is dropped and this call still gives
  // false.
  if (m_kSteps.front().iSkillNo == 0) {
    m_kSteps.pop_front();
    return false;
  }
  return true;
}

bool QdSkillSetPlayer::Pop(bool bForce, float fNow, int32_t& iSkillNo) {
  if (!Ready(bForce, fNow)) return false;
  iSkillNo = m_kSteps.front().iSkillNo;
  m_kSteps.pop_front();
  m_byPhase = PHASE_TAKEN;
  return true;
}

bool QdSkillSetPlayer::Clear() {
  if (m_kSteps.empty()) return false;
  m_kSteps.clear();
  m_byState = 0;
  return true;
}

// The pointer leads into m_kSets and must not be kept across SetSkillSets or CommitSkillSets.
const SSkillSet* QdSkillSetPlayer::FindSkillSet(uint8_t bySetNo) const {
  const auto kFound = m_kSets.find(bySetNo);
  return kFound != m_kSets.end() ? &kFound->second : nullptr;
}

bool QdSkillSetPlayer::PrepareSkillSet(uint8_t bySetNo) {
  const SSkillSet* pkSet = FindSkillSet(bySetNo);
  if (m_byState != 0 || pkSet == nullptr) return false;
  for (int32_t i = 0; i < kSkillSetSlots; ++i) {
    // Only a slot with neither skill nor delay is unused; skill 0 with delay 10 becomes a pause of
    // one second.
    if (pkSet->byDelay[i] == 0 && pkSet->iSkillNo[i] == 0) continue;
    m_kSteps.push_back({pkSet->iSkillNo[i], pkSet->byDelay[i], 0.0f});
  }
  // Set even if no slot was used; the next Start or Ready then puts it back to 0.
  m_byState = bySetNo;
  return true;
}

bool QdSkillSetPlayer::GetSkillSetCoolTime(const QdActor* pkActor, uint8_t bySetNo, uint32_t& dwMs) const {
  const SSkillSet* pkSet = FindSkillSet(bySetNo);
  if (pkActor == nullptr || pkSet == nullptr) return false;
  // Written only after the checks, so a false result leaves the caller's value as it was, and a
  // set with nothing cooling down gives 0.
  dwMs = 0;
  const QdActor::CONT_COOL_TIME& kCoolTimes = pkActor->GetCoolTimes();
  const uint32_t uiNow = Kt::TimeGetTime();
  for (int32_t i = 0; i < kSkillSetSlots; ++i) {
    // Read by value: the packed record leaves the numbers unaligned.
    const int32_t iSkillNo = pkSet->iSkillNo[i];
    if (iSkillNo <= 0) continue;
    const auto kFound = kCoolTimes.find(iSkillNo);
    if (kFound == kCoolTimes.end()) continue;
    const QdActor::SSkillCoolTime& kEntry = kFound->second;
    // Signed: an entry that has run out counts 0, across the clock's wrap.
    const int64_t iLeft = static_cast<int64_t>(kEntry.dwDuration) -
                          static_cast<int64_t>(static_cast<int32_t>(uiNow - kEntry.dwStartTime));
    // A cool time of 5000 ms begun 3200 ms ago leaves 1800; the largest remainder wins.
    dwMs = std::max<uint32_t>(dwMs, iLeft > 0 ? static_cast<uint32_t>(iLeft) : 0);
  }
  return true;
}

// Names are added to the end of kNames, which is not cleared. Both lists grow together, so equal
// indices match even when slots are skipped.
bool QdSkillSetPlayer::GetSkillSetNames(uint8_t bySetNo, std::vector<std::wstring>& kNames,
                                        std::vector<int32_t>* pkSlots) const {
  const SSkillSet* pkSet = FindSkillSet(bySetNo);
  if (pkSet == nullptr) return false;
  const ActorServices& kServices = ActorServices::Get();
  for (int32_t i = 0; i < kSkillSetSlots; ++i) {
    if (pkSet->iSkillNo[i] == 0) continue;
    const CSkillDef* pkDef = SkillSetDefOf(pkSet->iSkillNo[i]);
    if (pkDef == nullptr) continue;
    std::wstring kName = kServices.text ? kServices.text(pkDef->GetNameNo()) : std::wstring();
    // Level 3 adds a space, text 224 and "3", with no space before the digit; level 0 adds
    // nothing.
    if (pkDef->Level != 0) {
      kName += L" ";
      kName += kServices.text ? kServices.text(kLevelText) : std::wstring();
      kName += std::to_wstring(pkDef->Level);
    }
    kNames.push_back(kName);
    if (pkSlots != nullptr) pkSlots->push_back(i);
  }
  return true;
}

bool QdSkillSetPlayer::CommitSkillSets() {
  for (const auto& [bySetNo, kSet] : m_kPendingSets) {
    // emplace keeps an existing entry, so the old set has to go first. Sets without a pending
    // counterpart stay.
    m_kSets.erase(bySetNo);
    m_kSets.emplace(bySetNo, kSet);
  }
  return false;
}
