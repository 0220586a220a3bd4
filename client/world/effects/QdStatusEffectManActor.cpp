// The instances of one actor: type groups, removal, the hide option and
// the state all shown instances make together.
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kAbilInvincibleCount = 4219;
constexpr uint16_t kAbilHideEnabledOptionBits = 50201;
constexpr int32_t kGroundNoDarkSightA = 512;
constexpr int32_t kGroundNoDarkSightB = 517;
constexpr const char* kFaceHideEffect = "se_hide_face";

IStatusEffectActor* ActorOfPilot(IStatusEffectPilot* pkPilot) {
  return pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
}

// Without a current world nobody counts as the local player, so the focus filters are left alone.
bool IsMine(IStatusEffectPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  return pkPilot != nullptr && pkWorld != nullptr && pkWorld->IsMyPlayer(pkPilot->GetGuid());
}

// Only the lowest bit counts: a value of 3 means on, 2 means off. A pilot without a unit counts as
// off.
bool HideOptionOn(IStatusEffectPilot* pkPilot) {
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr && (pkUnit->GetAbil(kAbilHideEnabledOptionBits) & 1) != 0;
}

// The combined values of the shown instances.
struct ActorState {
  // These defaults describe an actor with no shown effect. UpdateActorState starts from them each
  // time, so whatever no shown instance sets falls back to its default without a separate undo
  // step.
  float fHeadSize = 1.0f;
  NiColor kDiffuse = NiColor(1.0f, 1.0f, 1.0f);
  NiColor kSpecular = NiColor(0.0f, 0.0f, 0.0f);
  float fColorTime = 0.01f;
  int32_t iInvincible = 0;
  bool bStun = false;
  bool bHide = false;
  bool bHideShadow = false;
  bool bOnlyMoveAction = false;
  bool bOnlyDefaultAttack = false;
  bool bFreezed = false;
  bool bNotActionShift = false;
  bool bDarkSight = false;
  bool bInputReverse = false;
  bool bDamageWhileFrozen = false;
  std::string kTransformID;
  std::string kNextAction;
  int32_t iTransformEffectID = 0;
  int32_t iNameNo = 0;
};

// Folds one shown instance into the state. Flags add up, while head size, colour and
// transformation are overwritten, so the later instance in the actor's list wins. With head sizes
// 1.5 and then 2.0 the result is 2.0.
void AddInstanceState(ActorState& kState, const QdStatusEffect& kDef, const QdStatusEffectInstance& kInstance,
                      IStatusEffectPilot* pkPilot) {
  struct FlagValue {
    uint32_t uiFlag;
    bool ActorState::*pkValue;
  };
  // A further on/off item needs a row here, a member in ActorState and a call in UpdateActorState
  // that passes the member on.
  static const FlagValue kFlags[] = {{IT_STUN, &ActorState::bStun},
                                     {IT_HIDE, &ActorState::bHide},
                                     {IT_HIDE_SHADOW, &ActorState::bHideShadow},
                                     {IT_ONLY_MOVE_ACTION, &ActorState::bOnlyMoveAction},
                                     {IT_ONLY_DEFAULT_ATTACK, &ActorState::bOnlyDefaultAttack},
                                     {IT_FREEZED, &ActorState::bFreezed},
                                     {IT_NOT_ACTION_SHIFT, &ActorState::bNotActionShift},
                                     {IT_DARK_SIGHT, &ActorState::bDarkSight},
                                     {IT_INPUTDIR_REVERSE, &ActorState::bInputReverse}};
  if (kDef.HasItem(IT_HEAD_SIZE)) kState.fHeadSize = kDef.GetHeadSize();
  // Flags are only raised, never lowered, so of two stunning effects one can go and the actor
  // stays stunned.
  for (const FlagValue& kFlag : kFlags) {
    if (kDef.HasItem(kFlag.uiFlag)) kState.*kFlag.pkValue = true;
  }
  if (kDef.HasItem(IT_COLOR)) {
    kState.kDiffuse = NiColor(kDef.GetDiffuse().r, kDef.GetDiffuse().g, kDef.GetDiffuse().b);
    kState.kSpecular = kDef.GetSpecular();
    kState.fColorTime = kDef.GetColorTransitTime();
  }
  if (kDef.HasItem(IT_TRANSFORM)) {
    // The four transformation values are replaced together, so the form, its name and its next
    // action come from the same definition.
    kState.kTransformID = QdStatusEffectInstance::ChooseTransformID(kDef, pkPilot);
    kState.iTransformEffectID = kInstance.GetEffectID();
    kState.iNameNo = kDef.GetTransformNameNo();
    kState.kNextAction = kDef.GetTransformNextAction();
  }
  // Counted rather than flagged, because the unit's ability receives the number of invincible
  // effects.
  if (kDef.HasItem(IT_INVINCIBLE)) ++kState.iInvincible;
  kState.bDamageWhileFrozen = kDef.IsDoDmgActionOnFreezed();
}

// Brings the actor to the wanted form. It runs on every state update, so it has to cope with a
// form that is already right, one that differs and none at all.
void ApplyTransformation(IStatusEffectActor& kActor, const ActorState& kState) {
  if (kState.kTransformID.empty()) {
    // An actor that is already idling keeps its own idle action through the restore; one that is
    // doing anything else, or nothing, goes to "a_idle".
    const bool bIdle = kActor.HasAction() && kActor.GetActionType() == "IDLE";
    kActor.RestoreTransformation(bIdle ? kActor.GetActionID() : std::string("a_idle"));
    return;
  }
  // Without this return, each effect added or removed would start the same transformation again.
  if (kState.kTransformID == kActor.GetTransformID()) return;
  // A change from one form to another passes through the normal form first, so the new one is not
  // applied on top of the old.
  if (kActor.IsTransformed()) kActor.RestoreTransformation("a_idle");
  kActor.Transformation(kState.kTransformID, kState.kNextAction, kState.iTransformEffectID);
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  // Name number 0 means the form brings no name of its own, and the shown name is left as it is.
  if (kState.iNameNo == 0 || pkWorld == nullptr) return;
  std::wstring kName;
  if (pkWorld->GetDefString(kState.iNameNo, kName)) kActor.UpdateName(kName);
}

}  // namespace

// Creates the instance and decides whether it is shown or waits hidden behind its type group.
// Returns its serial, or -1 when there is no actor or definition, the effect is for the caster
// only and the pilot is not the caster, or the effect is already there. An effect refused this way
// changes nothing on the actor.
int32_t QdStatusEffectMan::AddStatusEffectToActor(SStatusEffectAddArg kArg) {
  IStatusEffectPilot* pkPilot = kArg.pkPilot;
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (pkActor == nullptr) return -1;
  QdStatusEffect* pkDef = GetStatusEffect(kArg.kDefinitionID, kArg.iEffectValue);
  if (pkDef == nullptr) return -1;
  // A missing caster passes this test, so a caster-only effect is then shown on the target.
  if (pkDef->IsOnlyCaster() && kArg.pkCaster != nullptr && kArg.pkCaster->GetGuid() != pkPilot->GetGuid()) return -1;
  // Only positive effect ids are checked for duplicates; with 0 or less the same definition may be
  // added repeatedly. A primary and a secondary instance of one id may stand side by side.
  if (kArg.iEffectID > 0) {
    for (QdStatusEffectInstance* pkOld : pkActor->GetStatusEffectInstances()) {
      if (pkOld->GetEffectID() == kArg.iEffectID && pkOld->IsSecondary() == kArg.bSecondary) return -1;
    }
  }
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  auto* pkInstance = new QdStatusEffectInstance(pkDef, kArg.bSecondary);
  pkInstance->SetStartTick(pkWorld != nullptr ? pkWorld->TimeGetTime() : 0);
  pkInstance->SetEffectID(kArg.iEffectID);
  pkInstance->SetEffectValue(kArg.iEffectValue);
  pkInstance->SetKey(kArg.iKey);
  // Done before the group decides, so an instance that starts hidden gives its abilities too.
  // RemoveInstance relies on this and takes them off in either case.
  pkInstance->AttachEffectAbil(pkPilot);
  // Must come before the instance joins the actor's list. It starts out as shown and has its own
  // type, so it would otherwise be hidden as an old member of the group.
  if (TemporaryHideSameTypeEffect(pkPilot, pkInstance)) {
    pkActor->AddStatusEffectInstance(pkInstance);
    pkInstance->StartAction(pkPilot);
    pkInstance->Attach(pkPilot, kArg.bNewlyAdded);
    // Reads the actor's list, so the new instance has to be in it already. The same call also
    // clears what the instances just hidden had contributed.
    UpdateActorState(pkPilot);
    pkInstance->PlaySound(pkActor);
    pkInstance->ApplyEquipItem(pkActor);
    if (kArg.bNewlyAdded) pkInstance->ShowSkillText(pkPilot);
  } else {
    // No state update is needed on this path: a hidden instance contributes nothing, and the group
    // check hid no other instance when it returned false.
    pkInstance->SetHidden(1);
    pkActor->AddStatusEffectInstance(pkInstance);
    pkInstance->StartAction(pkPilot);
  }
  ShowWorldFocusFilter(*pkDef, IsMine(pkPilot));
  return pkInstance->GetSerial();
}

// Takes the visuals off but leaves the instance in the actor's list with its abilities, so
// ShowInstance can bring it back. The combined state still holds its share until the caller runs
// UpdateActorState.
void QdStatusEffectMan::HideInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor,
                                     QdStatusEffectInstance& kInstance) {
  kInstance.Detach(pkPilot);
  kInstance.SetHidden(1);
  kInstance.EndTransform(&kActor);
  kInstance.RestoreEquipItem(&kActor);
  kInstance.StopSound();
}

void QdStatusEffectMan::ShowInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor,
                                     QdStatusEffectInstance& kInstance) {
  // Passes false because the effect is coming back, not new. Unlike a first add, this function
  // starts no sound and no skill text.
  kInstance.Attach(pkPilot, false);
  kInstance.SetHidden(0);
  kInstance.StartTransform(&kActor);
  kInstance.ApplyEquipItem(&kActor);
}

// Makes room in the type group for a new instance and returns whether it may be shown. A primary
// one hides all shown members. A secondary one gives way to a shown primary, and otherwise
// replaces the shown secondary ones.
bool QdStatusEffectMan::TemporaryHideSameTypeEffect(IStatusEffectPilot* pkPilot, QdStatusEffectInstance* pkNew) {
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (pkNew == nullptr || pkNew->GetDefinition() == nullptr || pkActor == nullptr) return true;
  const std::string kType = pkNew->GetDefinition()->GetType();
  // An empty type means no group: such effects are shown side by side and hide nothing.
  if (kType.empty()) return true;
  const std::vector<QdStatusEffectInstance*> kInstances = pkActor->GetStatusEffectInstances();
  // This pass finishes before anything is hidden, so a refused secondary instance leaves the group
  // as it was.
  if (pkNew->IsSecondary()) {
    for (QdStatusEffectInstance* pkOld : kInstances) {
      if (pkOld->GetDefinition() != nullptr && pkOld->GetDefinition()->GetType() == kType && pkOld->IsShown() &&
          !pkOld->IsSecondary()) {
        return false;
      }
    }
  }
  for (QdStatusEffectInstance* pkOld : kInstances) {
    if (pkOld->GetDefinition() == nullptr) {
      client::AssertLine("QdStatusEffectMan::TemporaryHideSameTypeEffect", __LINE__, "pkStatusEffect");
      continue;
    }
    if (pkOld->GetDefinition()->GetType() == kType && pkOld->IsShown()) HideInstance(pkPilot, *pkActor, *pkOld);
  }
  return true;
}

// The latest hidden instance of the group wins, a secondary one only over
// another secondary one.
void QdStatusEffectMan::RestoreSameTypeEffect(IStatusEffectPilot* pkPilot, const std::string& kType) {
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (kType.empty() || pkActor == nullptr) return;
  QdStatusEffectInstance* pkBest = nullptr;
  for (QdStatusEffectInstance* pkCandidate : pkActor->GetStatusEffectInstances()) {
    if (pkCandidate->IsShown() || pkCandidate->GetDefinition() == nullptr ||
        pkCandidate->GetDefinition()->GetType() != kType) {
      continue;
    }
    // Only a strictly later start replaces the best so far. Primary instances with ticks 100, 300
    // and 300 leave the second one, and a secondary with tick 400 after it does not take over.
    if (pkBest == nullptr ||
        (pkCandidate->GetStartTick() > pkBest->GetStartTick() &&
         (pkCandidate->IsSecondary() == pkBest->IsSecondary() || !pkCandidate->IsSecondary()))) {
      pkBest = pkCandidate;
    }
  }
  // The combined state is not recomputed here; RemoveInstance does that after this call.
  if (pkBest != nullptr) ShowInstance(pkPilot, *pkActor, *pkBest);
}

void QdStatusEffectMan::RemoveInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor,
                                       QdStatusEffectInstance* pkInstance, const char* pcCaller) {
  // Both values are read up front because the instance is not touched again once it has left the
  // actor's list.
  const bool bShown = pkInstance->IsShown();
  QdStatusEffect* pkDef = pkInstance->GetDefinition();
  // A hidden instance has nothing to undo here: HideInstance has already taken its visuals off, or
  // it was never attached.
  if (bShown) {
    pkInstance->Detach(pkPilot);
    pkInstance->RestoreEquipItem(&kActor);
    pkInstance->StopSound();
  }
  pkInstance->DetachEffectAbil(pkPilot);
  kActor.RemoveStatusEffectInstance(pkInstance);
  if (pkDef == nullptr) {
    client::AssertLine(pcCaller, __LINE__, "pkStatusEffect");
    return;
  }
  ClearWorldFocusFilter(*pkDef, IsMine(pkPilot));
  // Only a shown instance leaves a gap in its group; removing a hidden one must not bring out
  // another. The successor is shown before the update below, so its flags, colour and form are
  // part of the new state. That update also ends the removed effect's transformation.
  if (bShown) RestoreSameTypeEffect(pkPilot, pkDef->GetType());
  UpdateActorState(pkPilot);
}

// Removes the first primary instance of the effect; secondary ones go by serial through
// RemoveStatusEffectFromActor2. The result is the count from HideEnabledEffects, or 0 when the
// hide option is off.
int32_t QdStatusEffectMan::RemoveStatusEffectFromActor(IStatusEffectPilot* pkPilot, int32_t iEffectID) {
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (pkActor == nullptr) return 0;
  for (QdStatusEffectInstance* pkInstance : pkActor->GetStatusEffectInstances()) {
    if (pkInstance->IsSecondary() || pkInstance->GetEffectID() != iEffectID) continue;
    RemoveInstance(pkPilot, *pkActor, pkInstance, "QdStatusEffectMan::RemoveStatusEffectFromActor");
    // The removal has changed the actor's list, so the loop must not go on.
    break;
  }
  // The removal may have brought out the next instance of the group, which the hide option has to
  // cover again.
  return HideOptionOn(pkPilot) ? HideEnabledEffects(pkActor, false) : 0;
}

void QdStatusEffectMan::RemoveStatusEffectFromActor2(IStatusEffectPilot* pkPilot, int32_t iSerial) {
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  // The -1 of a refused AddStatusEffectToActor can be passed in here and is ignored.
  if (iSerial < 0 || pkActor == nullptr) return;
  for (QdStatusEffectInstance* pkInstance : pkActor->GetStatusEffectInstances()) {
    if (pkInstance->GetSerial() != iSerial) continue;
    RemoveInstance(pkPilot, *pkActor, pkInstance, "QdStatusEffectMan::RemoveStatusEffectFromActor2");
    break;
  }
  if (HideOptionOn(pkPilot)) HideEnabledEffects(pkActor, false);
}

void QdStatusEffectMan::RemoveAllStatusEffect(IStatusEffectPilot* pkPilot, bool bIncludeSecondary) {
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (pkActor == nullptr) return;
  // Works on a copy, since each removal changes the actor's list. Removing a shown instance may
  // show a hidden one of its group; when the loop reaches that one, RemoveInstance sees it as
  // shown and takes its visuals off as well.
  const std::vector<QdStatusEffectInstance*> kInstances = pkActor->GetStatusEffectInstances();
  for (QdStatusEffectInstance* pkInstance : kInstances) {
    if (pkInstance->IsSecondary() && !bIncludeSecondary) continue;
    if (pkInstance->GetDefinition() == nullptr) {
      client::AssertLine("QdStatusEffectMan::RemoveAllStatusEffect", __LINE__, "pkStatusEffect");
      continue;
    }
    if (pkInstance->GetDefinition()->IsNotDetachOnDie()) continue;
    RemoveInstance(pkPilot, *pkActor, pkInstance, "QdStatusEffectMan::RemoveAllStatusEffect");
  }
  pkActor->ClearHeadBuffIcons();
}

int32_t QdStatusEffectMan::HideEnabledEffects(IStatusEffectActor* pkActor, bool bRestore) {
  IStatusEffectPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  if (pkPilot == nullptr || pkPilot->GetActor() == nullptr) return 0;
  const std::vector<QdStatusEffectInstance*> kInstances = pkActor->GetStatusEffectInstances();
  // One transforming effect on the actor, even a hidden one, turns the whole hide option off for
  // this call.
  for (QdStatusEffectInstance* pkInstance : kInstances) {
    if (pkInstance->GetDefinition() != nullptr && pkInstance->GetDefinition()->HasItem(IT_TRANSFORM)) return 0;
  }
  int32_t iCount = 0;
  for (QdStatusEffectInstance* pkInstance : kInstances) {
    const QdStatusEffect* pkDef = pkInstance->GetDefinition();
    if (pkDef == nullptr) continue;
    if (!bRestore && pkDef->GetID() == kFaceHideEffect && !pkInstance->IsShown()) {
      ShowInstance(pkPilot, *pkActor, *pkInstance);
    }
    if (pkDef->GetHideEnable() != 1) continue;
    if (bRestore) {
      RestoreSameTypeEffect(pkPilot, pkDef->GetType());
      return 0;
    }
    // Hiding here brings out no other member of the group. An instance that was already hidden
    // still counts: three hideable instances, one of them hidden before, give 3.
    if (pkInstance->IsShown()) HideInstance(pkPilot, *pkActor, *pkInstance);
    UpdateActorState(pkPilot);
    ++iCount;
  }
  return iCount;
}

void QdStatusEffectMan::RefreshFaceHide(IStatusEffectActor* pkActor, bool bHelmetHidden) {
  IStatusEffectPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  if (pkPilot == nullptr) return;
  bool bChanged = false;
  for (QdStatusEffectInstance* pkInstance : pkActor->GetStatusEffectInstances()) {
    const QdStatusEffect* pkDef = pkInstance->GetDefinition();
    // Skips instances that already are as wanted. With the helmet hidden the effect should be
    // hidden too, so one that is not shown is passed over, which avoids attaching or detaching
    // twice.
    if (pkDef == nullptr || pkDef->GetID() != kFaceHideEffect || pkInstance->IsShown() == !bHelmetHidden) continue;
    if (bHelmetHidden) {
      HideInstance(pkPilot, *pkActor, *pkInstance);
    } else {
      ShowInstance(pkPilot, *pkActor, *pkInstance);
    }
    bChanged = true;
  }
  if (bChanged) UpdateActorState(pkPilot);
}

// Rebuilds the actor's state from all shown instances instead of undoing single effects. Call it
// after each change to the list or to what is shown. It does nothing unless the pilot has both a
// unit and an actor.
void QdStatusEffectMan::UpdateActorState(IStatusEffectPilot* pkPilot) {
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  IStatusEffectActor* pkActor = ActorOfPilot(pkPilot);
  if (pkUnit == nullptr || pkActor == nullptr) return;
  ActorState kState;
  for (QdStatusEffectInstance* pkInstance : pkActor->GetStatusEffectInstances()) {
    if (pkInstance->IsShown() && pkInstance->GetDefinition() != nullptr) {
      AddInstanceState(kState, *pkInstance->GetDefinition(), *pkInstance, pkPilot);
    }
  }
  pkActor->SetHeadSize(kState.fHeadSize, 1.0f);
  pkActor->SetFreezed(kState.bFreezed, true, kState.bDamageWhileFrozen);
  pkActor->SetNotActionShift(kState.bNotActionShift);
  pkActor->SetOnlyMoveAction(kState.bOnlyMoveAction);
  pkActor->SetOnlyDefaultAttack(kState.bOnlyDefaultAttack);
  pkActor->SetHide(kState.bHide);
  pkActor->SetHideShadow(kState.bHideShadow);
  pkActor->SetStun(kState.bStun);
  pkActor->SetDiffuseTransition(kState.kDiffuse, kState.fColorTime);
  pkActor->SetSpecularTransition(kState.kSpecular, kState.fColorTime);
  // The count of the shown instances, not added to the unit's value: that
  // already holds the count of the last update.
  if (kState.iInvincible > 0) pkUnit->SetAbil(kAbilInvincibleCount, kState.iInvincible, false, false);
  ApplyTransformation(*pkActor, kState);
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  // Dark sight is the local player's view: another actor's effects leave it.
  if (!pkActor->IsMyActor()) return;
  // On these two grounds, or while a spot is forced, dark sight keeps its present setting and is
  // not switched off.
  if (pkWorld->HasWorld() && pkWorld->GetGroundAttribute() != kGroundNoDarkSightA &&
      pkWorld->GetGroundAttribute() != kGroundNoDarkSightB && !pkWorld->IsForceSpot()) {
    pkWorld->SetDarkSight(kState.bDarkSight);
  }
  if (pkWorld->HasLocalInput()) pkWorld->SetInputDirReverse(kState.bInputReverse);
}

// A start time of 0 or less means the definition has no filter. ClearWorldFocusFilter makes the
// same test, so removing an effect without a filter leaves another effect's filter alone.
void QdStatusEffectMan::ShowWorldFocusFilter(const QdStatusEffect& kDef, bool bIsMine) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (kDef.GetFilterStartTime() <= 0.0f || pkWorld == nullptr || !pkWorld->HasWorld() || !bIsMine) return;
  pkWorld->SetShowWorldFocusFilter(kDef.GetFilterColor(), kDef.GetFilterAlphaStart(), kDef.GetFilterAlphaEnd(),
                                   kDef.GetFilterStartTime(), false, false, false);
}

void QdStatusEffectMan::ClearWorldFocusFilter(const QdStatusEffect& kDef, bool bIsMine) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (kDef.GetFilterStartTime() <= 0.0f || pkWorld == nullptr || !pkWorld->HasWorld() || !bIsMine) return;
  // Fades from the alpha the filter has now, not from the definition's end value, so an effect
  // removed halfway through its fade-in does not make the screen jump.
  pkWorld->SetShowWorldFocusFilter(kDef.GetFilterColor(), pkWorld->GetWorldFocusFilterAlpha(), 0.0f,
                                   kDef.GetFilterClearTime(), true, false, false);
}
