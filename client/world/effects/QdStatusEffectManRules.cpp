// The game-rules side of the status effects: a unit's effect record plus
// its shown instance, removal, re-showing, messages and toggled skills.
#include <ace/Time_Value.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/objects/ClientServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int16_t kEffectTypeBuff = 1;
constexpr int16_t kEffectTypeDebuff = 2;
// AddStatusEffect returns for this type before it touches the unit, so such an effect gets no
// record, icon, time bar or instance from it.
constexpr int16_t kEffectTypeNoVisual = 3;
constexpr uint16_t kAbilIcon = 50005;
constexpr uint16_t kAbilNameEffect = 50007;
constexpr uint16_t kAbilCompanion = 207;
constexpr int32_t kCompanionHidingValue = 402001;
constexpr uint16_t kAbilCallerCompanion = 815;
constexpr uint16_t kAbilReAddLast = 4204;
constexpr uint16_t kAbilMessageName = 4001;
constexpr uint16_t kAbilMessageNeeded = 4000;
constexpr uint16_t kAbilMessageNameString = 2030;
constexpr uint16_t kAbilMessageKind = 4002;
constexpr uint8_t kSkillTypeToggle = 4;
constexpr int32_t kCreateKindRules = 4;
constexpr uint32_t kCreateFlags = 2;

// Matched against the definition's text, not its number. Together with the debuff type, this list
// decides which effects send a riding player's mount into its "a_mount" action.
const char* const kMountingEffects[] = {"se_transform_to_metamorphosis", "se_transform_to_mahalka_Fig",
                                        "se_transform_to_mahalka_Mag", "se_transform_to_mahalka_Arc",
                                        "se_transform_to_mahalka_Thi"};
const int32_t kRestEffects[] = {302401, 302501, 302601, 302701};

const CEffectDef* EffectDefOf(int32_t iEffectID) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectID);
}

// The seconds are widened to 64 bits before the multiplication, because a present-day date in
// milliseconds does not fit in 32 bits. A value of 12 s and 345678 us gives 12345.
int64_t DateMs(const Kt::TimeStamp& kDate) {
  const ACE_Time_Value kValue = kDate;
  return static_cast<int64_t>(kValue.sec()) * 1000 + kValue.usec() / 1000;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so a far-off end stays in the
// future rather than turning negative.
int32_t ClampToInt32(int64_t iValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(iValue, INT32_MIN, INT32_MAX));
}

bool IsMountingEffect(const CEffectDef& kDef) {
  const std::string kID = MB(kDef.m_kText);
  return std::any_of(std::begin(kMountingEffects), std::end(kMountingEffects),
                     [&kID](const char* pcID) { return kID == pcID; });
}

// The ability must equal the hiding value exactly; any other value, even a non-zero one, gives
// null. Adding and removing both choose the companion through this test, so a change here affects
// hiding and re-showing alike.
IStatusEffectActor* CompanionOf(IStatusEffectActor& kActor, const CEffectDef& kDef) {
  if (kDef.GetAbil(kAbilCompanion) == kCompanionHidingValue) return kActor.GetSubPlayerActor();
  return nullptr;
}

// Here any positive ability value is enough, and the companion belongs to the actor's caller, not
// to the actor itself. Null covers a missing caller as well as a caller without a companion.
IStatusEffectActor* CallerCompanionOf(IStatusEffectActor& kActor, const CEffectDef& kDef) {
  if (kDef.GetAbil(kAbilCallerCompanion) <= 0) return nullptr;
  IStatusEffectActor* pkCaller = kActor.GetCallerActor();
  return pkCaller != nullptr ? pkCaller->GetSubPlayerActor() : nullptr;
}

// The search resumes behind the inserted text, so a name that itself contains the placeholder is
// not expanded again and the loop ends. kWhat must not be empty, since an empty string is found at
// every position.
void Replace(std::wstring& kText, const std::wstring& kWhat, const std::wstring& kWith) {
  for (size_t uiPos = kText.find(kWhat); uiPos != std::wstring::npos; uiPos = kText.find(kWhat, uiPos + kWith.size())) {
    kText.replace(uiPos, kWhat.size(), kWith);
  }
}

}  // namespace

// Without an end date the end is the given one or the start plus what is
// left of the duration; with one it is counted from the game clock's date
// in 64 bits, so long effects do not wrap.
int64_t QdStatusEffectMan::EndTimeOf(CEffect& kEffect, int64_t iStartTime, int64_t iEndTime,
                                     const Kt::TimeStamp* pkEndDate) const {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  // A start of 10000 with a duration of 30000 and 5000 already elapsed ends at 35000. A null date
  // object counts as no date, and so does the lack of a world, which would have no clock to count
  // from.
  if (pkEndDate == nullptr || pkEndDate->IsNull() || pkWorld == nullptr) {
    return iEndTime != 0 ? iEndTime : iStartTime + kEffect.GetDurationTime() - kEffect.GetElapsedTime();
  }
  // The distance between the two dates is carried over to the server's elapsed clock: with that
  // clock at 50000 and the end date 20000 ms ahead, the effect ends at 70000. A date already past
  // gives an end before now.
  return pkWorld->GetServerElapsedTime() + (DateMs(*pkEndDate) - pkWorld->GetCurrentDateMs());
}

// Works in a fixed order: checks, then the unit's record, then its times, then buff bar, icons and
// time bar, and last the shown instance. The later steps use the end time worked out from the
// record, so they cannot move ahead of it.
void QdStatusEffectMan::AddStatusEffect(IStatusEffectPilot* pkPilot, IStatusEffectPilot* pkCaster,
                                        int32_t iActionInstanceID, int32_t iEffectID, int32_t iEffectValue,
                                        bool bAddEvenIfExists, bool bNewlyAdded, int32_t iElapsed, int64_t iStartTime,
                                        int64_t iEndTime, int32_t iKey, const Kt::TimeStamp* pkEndDate) {
  const CEffectDef* pkDef = EffectDefOf(iEffectID);
  if (pkDef == nullptr) {
    client::OutputDebug("[Warnning] [QdStatusEffectMan::AddStatusEffect] EffectDef Not Found. EffectID : %d\n",
                        iEffectID);
    return;
  }
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  IStatusEffectActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  // Each of these is needed further down, and leaving here means that neither the unit nor the
  // display has been changed yet.
  if (pkDef->m_sType == kEffectTypeNoVisual || pkUnit == nullptr || pkActor == nullptr || pkWorld == nullptr) return;
  // Only a riding player is concerned, and only for a debuff or one of the listed transformations.
  // The action goes to the ridden actor, not to the rider.
  if (pkUnit->IsUnitType(UT_PLAYER) && pkActor->IsRidingPet() &&
      (pkDef->m_sType == kEffectTypeDebuff || IsMountingEffect(*pkDef))) {
    if (IStatusEffectActor* pkRiding = pkActor->GetRidingActor()) pkRiding->TransitAction("a_mount");
  }
  client::OutputDebug(
      "QdStatusEffectMan::AddStatusEffect() Pilot:%s %s ActionInstanceID : %d EffectID : %d EffectValue : %d "
      "bAddEvenExist:%d bNowAdded:%d\n",
      MB(pkPilot->GetGuid().str()).c_str(), MB(pkPilot->GetName()).c_str(), iActionInstanceID, iEffectID,
      iEffectValue, bAddEvenIfExists ? 1 : 0, bNewlyAdded ? 1 : 0);
  const bool bEndDate = pkEndDate != nullptr && !pkEndDate->IsNull();
  QdUnitEffectMgr& kEffects = pkUnit->GetEffectMgr();
  CEffect* pkEffect = kEffects.FindEffect(iEffectID, true);
  // Pending effects are searched too, otherwise an effect still waiting there would be created a
  // second time.
  if (pkEffect == nullptr) pkEffect = kEffects.FindPendingEffect(iEffectID, true);
  if (pkEffect != nullptr) {
    // An existing record gets the new value and end date even when the caller does not want it
    // added again. Without bAddEvenIfExists the work stops there, and the start time, icons and
    // instance stay as they were.
    pkEffect->SetValue(iEffectValue);
    if (bEndDate) pkEffect->SetExpireTime(*pkEndDate);
    if (!bAddEvenIfExists) return;
  } else {
    SEffectCreateInfo kInfo;
    kInfo.iType = kCreateKindRules;
    kInfo.iEffectNo = iEffectID;
    kInfo.iValue = iEffectValue;
    kInfo.iElapsedTime = iElapsed;
    kInfo.dwFlags = kCreateFlags;
    if (bEndDate) kInfo.kExpireTime = *pkEndDate;
    pkEffect = pkUnit->AddEffect(kInfo);
    // Without a record there is nothing to carry the times, so no icon or instance is shown for an
    // effect the unit did not take.
    if (pkEffect == nullptr) return;
  }
  // A start of zero means "now". The 64-bit iStart and iEnd are kept for the buff bar and the time
  // bar, while the record receives values clamped to 32 bits.
  const int64_t iStart = iStartTime != 0 ? iStartTime : pkWorld->GetServerElapsedTime();
  pkEffect->SetStartTime(ClampToInt32(iStart));
  pkEffect->SetTime2(0);
  if (pkCaster != nullptr) pkEffect->SetCaster(pkCaster->GetGuid());
  // Has to follow the creation of the record, because without an end date or a given end the
  // result comes from the record's own duration and elapsed time.
  const int64_t iEnd = EndTimeOf(*pkEffect, iStart, iEndTime, pkEndDate);
  pkEffect->SetEndTime(ClampToInt32(iEnd));

  // For the player's own pilot, ability 50005 alone decides on the head icon. On anyone else a
  // debuff shows the icon even if that ability is zero.
  bool bIcon = pkDef->GetAbil(kAbilIcon) != 0;
  IStatusEffectPilot* pkMine = pkWorld->GetPlayerPilot();
  if (pkMine == pkPilot) {
    pkWorld->AddBuff(iKey, iEffectID, iEffectValue, bNewlyAdded, iElapsed, iStart, iEnd);
  } else if (pkDef->m_sType == kEffectTypeDebuff) {
    bIcon = true;
  }
  if (pkDef->GetAbil(kAbilNameEffect) != 0) pkActor->SetNameEffect(iEffectID, pkDef->GetDurationTime());
  if (bIcon) pkActor->AddHeadBuffIcon(iEffectID);
  SetToggleSkillState(iEffectID, pkPilot, true);
  if (pkWorld->HasWorld()) pkWorld->AddEffectTimeBar(pkPilot->GetGuid(), iEffectID, iEnd, pkDef);
  SStatusEffectAddArg kArg;
  kArg.pkPilot = pkPilot;
  kArg.pkCaster = pkCaster;
  kArg.kDefinitionID = MB(pkDef->m_kText);
  kArg.iEffectID = iEffectID;
  kArg.iKey = iKey;
  kArg.iEffectValue = iEffectValue;
  kArg.bNewlyAdded = bNewlyAdded;
  // A negative result means that there is no new instance to arrange against a transformation, so
  // the reordering is skipped.
  if (AddStatusEffectToActor(kArg) >= 0) ShowTransformOverNew(pkPilot, *pkActor, iEffectID);
  if (IStatusEffectActor* pkCompanion = CompanionOf(*pkActor, *pkDef)) {
    pkCompanion->SetHide(true);
    pkCompanion->SetHideShadow(true);
  }
  if (IStatusEffectActor* pkCompanion = CallerCompanionOf(*pkActor, *pkDef)) {
    pkCompanion->SetHide(true);
    pkCompanion->SetHideShadow(true);
  }
}

// A hide-enabled effect added over a transformation stays hidden behind it.
void QdStatusEffectMan::ShowTransformOverNew(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor,
                                             int32_t iEffectID) {
  QdStatusEffectInstance* pkNew = nullptr;
  QdStatusEffectInstance* pkTransform = nullptr;
  // One pass finds both instances, and with several transformations the last in the list is the
  // one brought forward.
  for (QdStatusEffectInstance* pkInstance : kActor.GetStatusEffectInstances()) {
    if (pkInstance->GetEffectID() == iEffectID) pkNew = pkInstance;
    if (pkInstance->GetDefinition() != nullptr && pkInstance->GetDefinition()->HasItem(IT_TRANSFORM)) {
      pkTransform = pkInstance;
    }
  }
  // Unless the new effect allows hiding and a transformation is present, both instances are left
  // as they are.
  if (pkNew == nullptr || pkTransform == nullptr || pkNew->GetDefinition() == nullptr ||
      pkNew->GetDefinition()->GetHideEnable() == 0) {
    return;
  }
  // Only the look and sound of the new instance are withdrawn. Its record, head icon and time bar,
  // set by AddStatusEffect beforehand, remain, so the effect still counts while it is hidden.
  pkTransform->Attach(pkPilot, false);
  pkTransform->SetHidden(0);
  pkTransform->StartTransform(&kActor);
  pkTransform->ApplyEquipItem(&kActor);
  pkNew->Detach(pkPilot);
  pkNew->SetHidden(1);
  pkNew->EndTransform(&kActor);
  pkNew->RestoreEquipItem(&kActor);
  pkNew->StopSound();
}

// Replaces rather than refreshes: the old effect is removed first, so its icon, instance and times
// are built anew. Should a record still be found afterwards, the false for bAddEvenIfExists limits
// the second step to its value and end date.
void QdStatusEffectMan::AddStatusEffect(IStatusEffectPilot* pkPilot, const Kt::GUID& kCaster, int32_t iEffectID,
                                        int32_t iActionInstanceID, int32_t iEffectValue, int64_t iStartTime,
                                        int64_t iEndTime, int32_t iKey, const Kt::TimeStamp* pkEndDate) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkPilot == nullptr || pkWorld == nullptr) return;
  // The caster may not be found; the effect is then added without one and the record's caster is
  // left unset.
  IStatusEffectPilot* pkCaster = pkWorld->FindPilot(kCaster);
  RemoveStatusEffect(pkPilot, iEffectID);
  AddStatusEffect(pkPilot, pkCaster, iActionInstanceID, iEffectID, iEffectValue, false, true, 0, iStartTime, iEndTime,
                  iKey, pkEndDate);
  ShowEffectMessage(iEffectID, pkPilot);
}

// True says only that the target pilot was found. The add itself reports nothing, so an unknown
// effect ID also ends in true.
bool QdStatusEffectMan::AddStatusEffectFromInfo(const SStatusEffectAddInfo& kInfo) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  IStatusEffectPilot* pkPilot = pkWorld != nullptr ? pkWorld->FindPilot(kInfo.kTargetGuid) : nullptr;
  if (pkPilot == nullptr) return false;
  // The address of the end date is passed in every case. A null date inside it is recognised later
  // and treated like a missing pointer.
  AddStatusEffect(pkPilot, kInfo.kCasterGuid, kInfo.iEffectID, kInfo.iActionInstanceID, kInfo.iEffectValue,
                  kInfo.dwStartTime, kInfo.dwEndTime, kInfo.iKey, &kInfo.kEndDate);
  return true;
}

// Needs neither a record nor a definition for the ID, which lets the replacing AddStatusEffect
// call it without asking whether the effect is present. It undoes the display steps one by one,
// and the buff bar only for the player's own pilot.
void QdStatusEffectMan::RemoveStatusEffect(IStatusEffectPilot* pkPilot, int32_t iEffectID) {
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  IStatusEffectActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkUnit == nullptr || pkActor == nullptr || pkWorld == nullptr) return;
  client::OutputDebug("QdStatusEffectMan::RemoveStatusEffect() Pilot:%s %s EffectID : %d\n",
                      MB(pkPilot->GetGuid().str()).c_str(), MB(pkPilot->GetName()).c_str(), iEffectID);
  if (pkWorld->GetPlayerPilot() == pkPilot) pkWorld->RemoveBuff(iEffectID);
  pkActor->RemoveHeadBuffIcon(iEffectID);
  pkUnit->DeleteEffect(iEffectID, false);
  RemoveStatusEffectFromActor(pkPilot, iEffectID);
  SetToggleSkillState(iEffectID, pkPilot, false);
  // A missing definition skips only the companions; the name effect below is cleared in any case.
  if (const CEffectDef* pkDef = EffectDefOf(iEffectID)) {
    if (IStatusEffectActor* pkCompanion = CompanionOf(*pkActor, *pkDef)) {
      pkCompanion->SetHide(false);
      pkCompanion->SetHideShadow(false);
    }
    if (IStatusEffectActor* pkCompanion = CallerCompanionOf(*pkActor, *pkDef)) {
      pkCompanion->SetHide(false);
      pkCompanion->SetHideShadow(false);
    }
  }
  pkActor->ClearNameEffect(iEffectID);
}

// The follow-up reactions are kept apart from the plain removal, so replacing an effect does not
// run the rest script or open the message box. True means only that a pilot was given.
bool QdStatusEffectMan::RemoveStatusEffectAndNotify(IStatusEffectPilot* pkPilot, int32_t iEffectID) {
  if (pkPilot == nullptr) return false;
  RemoveStatusEffect(pkPilot, iEffectID);
  OnStatusEffectRemoved(pkPilot, iEffectID);
  return true;
}

// Effects of ability 4204 go last so that their transformation ends on top.
// An effect with an end date takes its end from that date again: its own
// 32-bit end time cannot hold an end weeks away.
void QdStatusEffectMan::ReAddEveryEffect(IStatusEffectPilot* pkPilot) {
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkUnit == nullptr || pkWorld == nullptr) return;
  QdUnitEffectMgr& kEffects = pkUnit->GetEffectMgr();
  client::OutputDebug("QdStatusEffectMan::ReAddEveryEffect() Pilot:%s EffectCount : %d\n",
                      MB(pkPilot->GetGuid().str()).c_str(), kEffects.EffectCount());
  const int64_t iNow = pkWorld->GetServerElapsedTime();
  // The records are gathered before any is added again, because AddStatusEffect works on the same
  // effect manager that is being iterated here.
  std::vector<CEffect*> kFirst;
  std::vector<CEffect*> kLast;
  QdUnitEffectMgr::SIterator kIt;
  kEffects.FirstEffect(kIt);
  while (CEffect* pkEffect = kEffects.NextEffect(kIt)) {
    const CEffectDef* pkDef = pkEffect->GetDef();
    (pkDef != nullptr && pkDef->GetAbil(kAbilReAddLast) >= 1 ? kLast : kFirst).push_back(pkEffect);
  }
  // The order inside each group is kept: with only B carrying ability 4204, the effects A, B, C
  // are added as A, C, B.
  kFirst.insert(kFirst.end(), kLast.begin(), kLast.end());
  for (CEffect* pkEffect : kFirst) {
    // The elapsed time is the duration less what remains: a duration of 60000 and an end at
    // 100000, seen at 70000, give 30000.
    const int64_t iElapsed = pkEffect->GetDurationTime() + iNow - pkEffect->GetEndTime();
    const Kt::TimeStamp* pkEndDate = pkEffect->GetExpireTime().IsNull() ? nullptr : &pkEffect->GetExpireTime();
    // The true for bAddEvenIfExists is essential: these records already exist, and without it each
    // call would stop after refreshing the value.
    AddStatusEffect(pkPilot, nullptr, 0, pkEffect->GetEffectNo(), pkEffect->GetValue(), true, false,
                    ClampToInt32(iElapsed), pkEffect->GetStartTime(), pkEffect->GetEndTime(), pkEffect->GetEffectKey(),
                    pkEndDate);
  }
}

bool QdStatusEffectMan::ShowEffectMessage(int32_t iEffectID, IStatusEffectPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  const CEffectDef* pkDef = EffectDefOf(iEffectID);
  if (pkWorld == nullptr || pkPilot == nullptr || !pkWorld->IsMyPlayer(pkPilot->GetGuid()) || pkDef == nullptr) {
    return false;
  }
  std::wstring kName;
  // Either ability 4001 above zero or a non-zero ability 4000 opens the way. Ability 2030 is
  // needed in both cases, and its string is looked up last.
  if (pkDef->GetAbil(kAbilMessageName) > 0) {
    pkWorld->GetDefString(pkDef->GetAbil(kAbilMessageName), kName);
  } else if (pkDef->GetAbil(kAbilMessageNeeded) == 0) {
    return false;
  }
  if (pkDef->GetAbil(kAbilMessageNameString) <= 0) return false;
  pkWorld->GetDefString(pkDef->GetAbil(kAbilMessageNameString), kName);
  std::wstring kText;
  int32_t iLevel = 0;
  // Kind 1 uses one text for every effect type at level 0. Otherwise the type picks the text, the
  // placeholder and the level: 8 for a buff, 1 for a debuff.
  if (pkDef->GetAbil(kAbilMessageKind) == 1) {
    if (!kName.empty()) {
      kText = pkWorld->GetTableText(401152);
      Replace(kText, L"#NAME#", kName);
    }
  } else if (!kName.empty() && pkDef->m_sType == kEffectTypeBuff) {
    kText = pkWorld->GetTableText(799030);
    Replace(kText, L"#BUFF#", kName);
    iLevel = 8;
  } else if (!kName.empty() && pkDef->m_sType == kEffectTypeDebuff) {
    kText = pkWorld->GetTableText(799031);
    Replace(kText, L"#DEBUFF#", kName);
    iLevel = 1;
  }
  // An empty name or a type that is neither buff nor debuff leaves the text empty, and then
  // nothing is shown.
  if (kText.empty()) return false;
  pkWorld->AddWarnData(kText, iLevel);
  return true;
}

// The effect ID is looked up as a skill ID, so only effects that share their number with a toggle
// skill have a state here. True is returned only when the state changes; other effects pass
// through without harm, which is why add and remove call it for each effect.
bool QdStatusEffectMan::SetToggleSkillState(int32_t iEffectID, IStatusEffectPilot* pkPilot, bool bOn) {
  const CSkillDef* pkSkill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iEffectID);
  IStatusEffectActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  if (pkSkill == nullptr || pkSkill->GetType() != kSkillTypeToggle || pkActor == nullptr) return false;
  if (pkActor->HasToggledSkill(iEffectID) == bOn) return false;
  pkActor->SetToggledSkill(iEffectID, bOn);
  return true;
}

void QdStatusEffectMan::OnStatusEffectRemoved(IStatusEffectPilot* pkPilot, int32_t iEffectID) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  IStatusEffectActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  if (pkWorld == nullptr || pkActor == nullptr) return;
  // Ending a rest effect runs the script first and then reserves the change to idle; this applies
  // to any actor, not just the player's own.
  if (std::find(std::begin(kRestEffects), std::end(kRestEffects), iEffectID) != std::end(kRestEffects)) {
    pkWorld->CallScript("Act_Rest_OnClearUpRun", pkActor);
    pkActor->ReserveTransitAction("a_idle", 0);
  }
  const CEffectDef* pkDef = EffectDefOf(iEffectID);
  // The same ability value that makes CompanionOf pick a companion also triggers this box, but
  // only for the player's own actor.
  if (pkActor->IsMyActor() && pkDef != nullptr && pkDef->GetAbil(kAbilCompanion) == kCompanionHidingValue) {
    pkWorld->CallScriptNumbers("CommonMsgBoxByTextTable", 450053, 1);
  }
}
