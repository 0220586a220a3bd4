/*
 * Carries out what effects, death, held drop boxes and god time do to an actor. AddEffect settles
 * the effect number, sends ordinary effects to the status effect service and puts action effects
 * on the actor's stack, after it has revived, killed or prepared the actor for them. A death
 * releases the boxes that AddDropItem hid and stored in m_kDropItems. God time is started and
 * ended by StartGodTime, while AdvanceGodTime watches the clock in m_kGodTime. The service
 * callbacks may be unset, so each is tested before it is called.
 */
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdGroundItemBox.h"

namespace {

constexpr uint16_t kEffectsAbilHP = 101;
constexpr uint16_t kEffectsAbilDeathVariant = 516;
// Grade 3 keeps its boxes until they are released on their own path.
constexpr uint16_t kEffectsAbilGrade = 4007;
constexpr int32_t kGradeKeepsBoxes = 3;
constexpr int32_t kEffectRevive = 10100;
constexpr int32_t kEffectResurrection = 11101;
constexpr int32_t kEffectPushBack = 100005457;
constexpr int16_t kActionEffectType = 2;
constexpr int16_t kActionEffectType2 = 11;
constexpr int32_t kTextDied = 700012;
constexpr uint8_t kDeathChatMode = 12;
constexpr const char* kGodTimeEffect = "se_semi_transparent";

}  // namespace

void QdActor::LogAddedEffect(int32_t iEffectNo, const Kt::GUID& kCaster) const {
  const std::string kCasterText = MB(kCaster.str());
  const std::string kActorText = MB(GetPilotGuid().str());
  const std::string kName = MB(GetPilot()->GetName());
  constexpr const char* kFormat = "QdActor::AddEffect EffectNo : %d CasterGUID : %s ActorGUID : %s ActorName : %s\n";
  NiLogger(12, kFormat, iEffectNo, kCasterText.c_str(), kActorText.c_str(), kName.c_str());
  client::OutputDebug(kFormat, iEffectNo, kCasterText.c_str(), kActorText.c_str(), kName.c_str());
}

bool QdActor::AddEffect(int32_t iEffectNo, int32_t iValue, float, const Kt::GUID& kCaster, int32_t iInstanceID,
                        uint32_t uiSyncStamp, bool bUnconfirmed, const CSkillDef* pkSkill) {
  const CUnit* pkUnit = GetUnit();
  // The death variant is chosen before the ignore test and the definition lookup, so both see the
  // number that is really played.
  if (iEffectNo == kEffectDie && pkUnit != nullptr && pkUnit->GetAbil(kEffectsAbilDeathVariant) != 0) iEffectNo = kEffectDie2;
  // The pilot test has to come before LogAddedEffect, which uses the pilot's name without testing
  // it.
  if (GetPilot() == nullptr || IsIgnoreEffect(iEffectNo)) return false;
  LogAddedEffect(iEffectNo, kCaster);
  const CEffectDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
  if (pkDef == nullptr) {
    NiLogger(8, "[QdActor] %d effect no, can't find effectdef\n", iEffectNo);
    return false;
  }
  const ActorServices& kServices = ActorServices::Get();
  // Only types 2 and 11 go on to the stack. The others end here, and the caller gets true even
  // when no status effect service is set.
  if (pkDef->m_sType != kActionEffectType && pkDef->m_sType != kActionEffectType2) {
    if (kServices.addStatusEffect) kServices.addStatusEffect(this, iEffectNo, iValue);
    return true;
  }
  if (iEffectNo == kEffectRevive || iEffectNo == kEffectResurrection) {
    m_bNoName = false;
    UpdateName(L"");
    const int32_t iHP = GetAbil(kEffectsAbilHP);
    RefreshHPGaugeBar(iHP, iHP, this, false);
  } else if (iEffectNo == kEffectDie || iEffectNo == kEffectDie2) {
    Die();
  } else if (iEffectNo == kEffectPushBack && pkSkill != nullptr && kServices.scriptInt) {
    // The three push values depend on the skill, so without a skill or a script service the
    // abilities keep what they held and the effect is still stacked.
    const int32_t iSkillNo = pkSkill->No();
    GetPilot()->SetAbil(3684, kServices.scriptInt("GetPushActorSkillInfo_Distance", iSkillNo));
    GetPilot()->SetAbil(3685, kServices.scriptInt("GetPushActorSkillInfo_Velocity", iSkillNo));
    GetPilot()->SetAbil(3686, kServices.scriptInt("GetPushActorSkillInfo_Accel", iSkillNo));
  }
  m_kActionEffectStack.AddNewEffect(kCaster, iInstanceID, bUnconfirmed, iEffectNo, uiSyncStamp);
  return true;
}

// Reached from AddEffect before the death effect is stacked. The gauge is refreshed while the
// pilot's HP can still be read as the old value, and the name is held back until a revive effect
// clears m_bNoName.
void QdActor::Die() {
  const ActorServices& kServices = ActorServices::Get();
  SetReserveFlag(true);
  QdPilot* pkPilot = GetPilot();
  if (pkPilot != nullptr) RefreshHPGaugeBar(GetAbil(kEffectsAbilHP), 0, this, false);
  m_bNoName = true;
  const CUnit* pkUnit = GetUnit();
  if (pkPilot != nullptr && pkUnit != nullptr) {
    // The chat line is for other players only. The player's own actor skips it, and a monster has
    // its effect times removed instead.
    if (pkUnit->IsUnitType(UT_PLAYER) && !IsMyActor()) {
      if (kServices.chatLogNote) {
        kServices.chatLogNote(kDeathChatMode, pkPilot->GetName() + (kServices.text ? kServices.text(kTextDied) : std::wstring()));
      }
    } else if (pkUnit->IsUnitType(UT_MONSTER) && IWorld::GetCurrent() != nullptr && kServices.removeEffectTimes) {
      kServices.removeEffectTimes(GetPilotGuid());
    }
  }
  if (kServices.removeAllStatusEffects) kServices.removeAllStatusEffects(this);
  // Level -1 and count 0 mean no limit, so every held box is let go at once.
  if (pkPilot != nullptr && pkPilot->GetAbil(kEffectsAbilGrade) != kGradeKeepsBoxes) DoDropItems(-1, 0, 0.0f);
  if (m_iEventScriptIDOnDie >= 0 && kServices.activateEvent) kServices.activateEvent(m_iEventScriptIDOnDie);
  m_kSkillSetPlayer.Clear();
}

// True means the box is now hidden and held under its GUID with its box value, which DoDropItems
// later compares with the level. Something that is no ground item box, or a GUID already held, is
// refused and its visibility is left alone.
bool QdActor::AddDropItem(QdIWorldObject* pkBox) {
  QdPilot* pkBoxPilot = pkBox != nullptr ? pkBox->GetPilot() : nullptr;
  auto* pkBoxUnit = pkBoxPilot != nullptr ? dynamic_cast<QdGroundItemBox*>(pkBoxPilot->GetUnit()) : nullptr;
  if (pkBoxUnit == nullptr) return false;
  // A dead dropper lets its boxes lie where they fell.
  const QdPilot* pkPilot = GetPilot();
  if (pkPilot != nullptr && pkPilot->GetAbil(kEffectsAbilGrade) != kGradeKeepsBoxes && pkPilot->GetAbil(kEffectsAbilHP) == 0) {
    return false;
  }
  const Kt::GUID kGuid = pkBoxUnit->GetID();
  if (m_kDropItems.count(kGuid) != 0) return false;
  pkBox->SetHide(true);
  m_kDropItems[kGuid] = pkBoxUnit->GetBoxValue();
  return true;
}

// A level of -1 admits every box, and a count of 0 or less sets no cap. With level 3, a box of
// value 5 stays held while those of value 1 and 3 go. Without a world nothing is released.
void QdActor::DoDropItems(int32_t iMaxLevel, int32_t iMaxCount, float fSpeed) {
  if (IWorld::GetCurrent() == nullptr) return;
  const auto& launch = ActorServices::Get().launchDropBox;
  int32_t iLaunched = 0;
  for (auto kIt = m_kDropItems.begin(); kIt != m_kDropItems.end();) {
    // A box above the level stays held (and hidden) until a later call lets it fall.
    if (iMaxLevel != -1 && kIt->second > iMaxLevel) {
      ++kIt;
      continue;
    }
    const bool bLaunched = launch && launch(kIt->first, GetPos(), fSpeed);
    kIt = m_kDropItems.erase(kIt);
    // Only boxes that were really launched count toward the cap.
    if (bLaunched && iMaxCount > 0 && ++iLaunched >= iMaxCount) break;
  }
}

// A positive total starts the time or starts it afresh; zero or less ends it. m_iGodTimeEffect is
// -1 while no effect is on, so a restart moves the clock but does not add the effect a second
// time.
void QdActor::StartGodTime(float fTotal) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  const QdPilot* pkPilot = GetPilot();
  NiLogger(12, "StartGodTime() Actor:%s %s fTotalGodTime:%f\n",
           pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : "", MB(GetPilotGuid().str()).c_str(), fTotal);
  const ActorServices& kServices = ActorServices::Get();
  if (fTotal <= 0.0f) {
    m_kGodTime.bOn = false;
    if (m_iGodTimeEffect != -1 && kServices.removeStatusEffect) kServices.removeStatusEffect(this, m_iGodTimeEffect);
    m_iGodTimeEffect = -1;
    return;
  }
  m_kGodTime.bOn = true;
  m_kGodTime.fDuration = fTotal;
  m_kGodTime.fStart = m_kGodTime.fLast = pkWorld->GetAccumTime();
  if (m_iGodTimeEffect == -1 && kServices.addStatusEffectByName) {
    m_iGodTimeEffect = kServices.addStatusEffectByName(this, kGodTimeEffect);
  }
}

// Started at 100 with a duration of 5, god time ends at the first call whose world time is 105 or
// more. Ending goes through StartGodTime(0) so that the flag and the effect are cleared together.
void QdActor::AdvanceGodTime() {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  m_kGodTime.fLast = pkWorld->GetAccumTime();
  if (m_kGodTime.fLast - m_kGodTime.fStart >= m_kGodTime.fDuration) StartGodTime(0.0f);
}
