// What a trigger answers for the local player and for a unit: its portal's
// access rules, the quest-dependent text of its parameter and the skill it
// gives.
#include "base/memory/TSingleton.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldServices.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/scene/NiAVObject.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "rules/world/QdPortalAccess.h"

namespace {

constexpr uint8_t kQuestStateForText = 3;
constexpr uint16_t kAbilReactionSkillBase = 2071;
constexpr uint16_t kAbilReactionSkillLevel = 3034;

// The local player acts for himself without a party, else only as its
// master.
bool ActsForHimself(const CUnit& kPlayer) {
  Kt::GUID kMaster;
  // kMaster is compared only after GetPartyMaster has returned true, so the default GUID never
  // decides. Without a party the left side alone gives true.
  return !QdWorldServices::Get().GetPartyMaster(kMaster) || kMaster == kPlayer.GetID();
}

}  // namespace

bool QdTrigger::HasPortalAccess(int32_t index) const {
  // With three rules, 0 to 2 pass while 3 and -1 fail. True says only that the slot exists; its
  // pointer may still be null, which is why the callers test that as well.
  return index >= 0 && static_cast<size_t>(index) < m_kPortalAccessList.size();
}

bool QdTrigger::IsPortalAccess(int32_t index) const {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // The range test has to stay first, because the last test already indexes the list.
  if (!HasPortalAccess(index) || pkPlayer == nullptr || m_kPortalAccessList[index] == nullptr) return false;
  // The check notes its last answer in the rule; the description's rule
  // stays as read.
  QdPortalAccess kRule = *m_kPortalAccessList[index];
  return kRule.IsAccess(pkPlayer, ActsForHimself(*pkPlayer), nullptr);
}

bool QdTrigger::GetPortalAccessInfo(int32_t index, SPortalAccessReport& out) const {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (!HasPortalAccess(index) || pkPlayer == nullptr || m_kPortalAccessList[index] == nullptr) return false;
  // GetDescription works on the shared const rule itself, so no copy is made here. On the false
  // path above, out is left untouched.
  m_kPortalAccessList[index]->GetDescription(pkPlayer, ActsForHimself(*pkPlayer), out);
  return true;
}

int32_t QdTrigger::GetPortalAccessName(int32_t index) const {
  if (!HasPortalAccess(index) || m_kPortalAccessList[index] == nullptr) return 0;
  return m_kPortalAccessList[index]->GetName();
}

std::wstring QdTrigger::GetQuestText() const {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdMyQuest* pkQuests = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  if (pkQuests == nullptr) return std::wstring();
  // List order decides. If quests 10 and 20 are both in the wanted state and 10 was listed first,
  // its text wins. A quest in another state is passed over and the search goes on.
  for (const auto& [iQuestNo, kText] : m_kQuestTextList) {
    const tagUserQuestState* pkState = pkQuests->GetIngQuest(iQuestNo);
    if (pkState != nullptr && pkState->byQuestState == kQuestStateForText) return kText;
  }
  return std::wstring();
}

int32_t QdTrigger::GetReactionSkillNo(const CUnit* unit) const {
  if (m_iSkillNo == 0 || unit == nullptr) return 0;
  const CSkillDef* pkSkill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(m_iSkillNo);
  if (pkSkill == nullptr) return 0;
  // The sum is itself a skill number: a base of 5000 and a unit value of 3 give 5003, and a value
  // of 0 gives the base itself.
  return pkSkill->GetAbil(kAbilReactionSkillBase) + unit->GetAbil(kAbilReactionSkillLevel);
}

std::wstring QdTrigger::GetReactionSkillName(const CUnit* unit) const {
  const int32_t iSkillNo = GetReactionSkillNo(unit);
  // The lookup uses the raised number, not m_iSkillNo, so the name belongs to the skill of the
  // unit's level. If no definition has that number, the name is empty.
  const CSkillDef* pkSkill =
      iSkillNo != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo) : nullptr;
  const std::wstring* pkName = nullptr;
  if (pkSkill == nullptr || !GetDefString(pkSkill->GetNameNo(), pkName) || pkName == nullptr) return std::wstring();
  return *pkName;
}

NiPoint3 QdTrigger::GetWorldPosition() const {
  // A caller cannot tell a missing node from one that stands at the origin.
  return m_spTriggerNode != nullptr ? m_spTriggerNode->GetWorldTranslate() : NiPoint3::ZERO;
}
