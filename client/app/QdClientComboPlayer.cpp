/*
 * Answers the combo advisor's questions about the local player. Pilot and actor are looked up
 * afresh on each call and nothing is kept, so a change of player or map leaves no stale pointer
 * here. Questions that need a missing pilot or actor get false or -1.
 */
#include "client/app/QdClientComboPlayer.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdOption.h"
#include "client/world/actions/QdAction.h"
#include "engine/system/NiPoint3.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

QdPilot* QdClientComboPlayer::Pilot() { return QdPilotMan::Get().GetPlayerPilot(); }

QdActor* QdClientComboPlayer::Actor() {
  auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor());
  return pkActor != nullptr && pkActor->GetPilot() != nullptr ? pkActor : nullptr;
}

bool QdClientComboPlayer::HasPilot() { return Pilot() != nullptr; }

bool QdClientComboPlayer::HasActor() { return Actor() != nullptr; }

// The pilot's own combo actions are asked first and suffice alone. The link from the worn weapon
// counts only with bWithWeapon set and an actor present, since the weapon type is read from the
// actor.
bool QdClientComboPlayer::IsComboAction(const std::string& kAction, bool bWithWeapon) {
  QdPilot* pkPilot = Pilot();
  if (pkPilot == nullptr) return false;
  const int32_t iSkillNo =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().FindSkillNoByActionName(UNI(kAction));
  if (pkPilot->IsHaveComboAction(iSkillNo)) return true;
  const QdActor* pkActor = Actor();
  return bWithWeapon && pkActor != nullptr && pkPilot->IsConnectCombo(pkActor->GetEquippedWeaponType(), iSkillNo);
}

int32_t QdClientComboPlayer::AbilityType1() {
  const QdPilot* pkPilot = Pilot();
  // -1 marks a missing pilot, which keeps it apart from an ability of 0.
  return pkPilot != nullptr ? pkPilot->GetAbil(1) : -1;
}

bool QdClientComboPlayer::UsesOldCombo() { return QdOption::Instance().GetValue("ETC", "USE_OLD_COMBO") == 1; }

bool QdClientComboPlayer::CanEnter(const std::string& kAction) {
  QdActor* pkActor = Actor();
  return pkActor != nullptr && QdAction::CheckCanEnterByName(pkActor, kAction, false);
}

// The sign of the cross product's z gives the side: normal (0,1,0) with direction (-1,0,0) gives z
// = 1, so true, while direction (1,0,0) gives -1, so false. Parallel vectors give 0 and count as
// not left.
bool QdClientComboPlayer::FacesLeft() {
  const QdActor* pkActor = Actor();
  return pkActor != nullptr && pkActor->GetPathNormal().Cross(pkActor->GetMovingDir()).z > 0.0f;
}
