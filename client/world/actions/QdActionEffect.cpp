/*
 * Plays an effect by turning its number into an action name at construction and asking the actor
 * for a transit to that action. Whether it has finished is read from the actor's current action,
 * so the object keeps no progress of its own.
 */
#include "client/world/actions/QdActionEffect.h"

#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"

QdActionEffect::QdActionEffect(IActionActor* actor, const Kt::GUID& caster, int32_t instanceID, int32_t effectNo,
                               bool unconfirmed, uint32_t syncStamp)
    : m_pkActor(actor),
      m_bUnconfirmed(unconfirmed),
      m_uiSyncStamp(syncStamp),
      m_iInstanceID(instanceID),
      m_kCaster(caster),
      m_iEffectNo(effectNo),
      m_kActionName(ActionNameOfSkill(effectNo)) {}

void QdActionEffect::Activate() {
  if (m_pkActor == nullptr) return;
  if (QdAction* action = m_pkActor->ReserveTransitAction(m_kActionName, 0)) action->SetEffectCasterGuid(m_kCaster);
}

bool QdActionEffect::IsFinished() const {
  const QdAction* current = m_pkActor != nullptr ? m_pkActor->GetAction() : nullptr;
  // An effect whose action has been replaced by another counts as finished too.
  if (current == nullptr || current->GetActionNo() != m_iEffectNo) return true;
  return current->IsFinished();
}

void QdActionEffect::SetStamp(uint32_t syncStamp) {
  m_uiSyncStamp = syncStamp;
  m_bUnconfirmed = false;
}
