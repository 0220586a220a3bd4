/*
 * Decides which effect an actor plays and what follows it. AddNewEffect filters the newcomer and
 * clears the rest, Update drops effects whose action is over, and when that empties the list
 * RestoreAction queues the reserved action or asks for the default one. The stack owns the
 * reserved action until it is queued at the actor or released to the pool.
 */
#include "client/world/actions/QdActionEffectStack.h"

#include "base/text/TextConvert.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffect.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"

namespace {

bool IsDeathEffectNo(int32_t effectNo) {
  return effectNo == QdActionTargetList::ACTIONEFFECT_DIE || effectNo == QdActionTargetList::ACTIONEFFECT_DIE2;
}

bool IsZeroPoint(const NiPoint3& point) { return point.x == 0.0f && point.y == 0.0f && point.z == 0.0f; }

}  // namespace

QdActionEffectStack::QdActionEffectStack(IActionActor* parent) : m_pkParentActor(parent) {}

// The list frees its effects by itself, but the reserved action is a raw pointer and has to go
// back to the pool.
QdActionEffectStack::~QdActionEffectStack() { Clear(); }

void QdActionEffectStack::AddNewEffect(const Kt::GUID& caster, int32_t instanceID, bool unconfirmed, int32_t effectNo,
                                       uint32_t syncStamp) {
  if (m_pkParentActor == nullptr) {
    client::AssertLine("QdActionEffectStack::AddNewEffect", __LINE__, "m_pkParentActor");
    return;
  }
  const IActionPilot* pilot = m_pkParentActor->GetPilot();
  if (pilot == nullptr) client::AssertLine("QdActionEffectStack::AddNewEffect", __LINE__, "m_pkParentActor->GetPilot()");
  NiLogger(12, "QdActionEffectStack::AddNewEffect iEffectID : %d CasterGUID : %s ActorGUID : %s ActorName : %s\n",
           effectNo, MB(caster.str()).c_str(), pilot != nullptr ? MB(pilot->GetGuid().str()).c_str() : "",
           pilot != nullptr ? MB(pilot->GetName()).c_str() : "");
  // A hit reaction and an older effect with the same number make way first. Nothing is restored,
  // because the new effect is about to play.
  if (effectNo > 0) {
    RemoveEffectsById(QdActionTargetList::ACTIONEFFECT_HIT_REACTION, false);
    RemoveEffectsById(effectNo, false);
  }
  if (effectNo == QdActionTargetList::ACTIONEFFECT_HIT_REACTION && !m_kEffects.empty()) return;
  // A death with the number just removed above no longer counts as held and gets through; a
  // different death number is refused while the first one is held.
  if (effectNo != QdActionTargetList::ACTIONEFFECT_RESURRECTION01 && effectNo != ACTIONEFFECT_RESURRECTION02 &&
      HoldsDeath()) {
    return;
  }
  // This also releases the reserved action, so an action meant to follow the new effect has to be
  // reserved after this call.
  Clear();
  auto effect = std::make_unique<QdActionEffect>(m_pkParentActor, caster, instanceID, effectNo, unconfirmed, syncStamp);
  effect->SetDeath(IsDeathEffectNo(effectNo));
  // An unconfirmed effect starts playing at once but keeps its mark until SetStamp is called on
  // it. A confirmed one is stamped right here.
  if (unconfirmed) {
    m_kEffects.push_front(std::move(effect));
    ActivateTop();
    return;
  }
  QdActionEffect* added = effect.get();
  m_kEffects.push_back(std::move(effect));
  if (m_kEffects.size() == 1) added->Activate();
  added->SetStamp(syncStamp);
}

void QdActionEffectStack::Update(float, float) {
  const bool wasEmpty = m_kEffects.empty();
  bool deathFinished = false;
  for (auto it = m_kEffects.begin(); it != m_kEffects.end();) {
    if (!(*it)->IsFinished()) {
      ++it;
      continue;
    }
    // Noted before the erase, which destroys the effect.
    deathFinished = deathFinished || (*it)->IsDeath();
    const bool wasTop = it == m_kEffects.begin();
    it = m_kEffects.erase(it);
    if (wasTop && !m_kEffects.empty()) ActivateTop();
  }
  // The first test keeps an actor without effects from being restored every frame, the last one
  // keeps a dead actor from getting up into an action.
  if (!wasEmpty && m_kEffects.empty() && !deathFinished) RestoreAction();
}

void QdActionEffectStack::RemoveEffectsById(int32_t effectNo, bool restore) {
  bool topRemoved = false;
  bool deathRemoved = false;
  for (auto it = m_kEffects.begin(); it != m_kEffects.end();) {
    if ((*it)->GetEffectNo() != effectNo) {
      ++it;
      continue;
    }
    topRemoved = topRemoved || it == m_kEffects.begin();
    deathRemoved = deathRemoved || (*it)->IsDeath();
    it = m_kEffects.erase(it);
  }
  // Removing an effect below the top does not disturb the one that is playing.
  if (!topRemoved) return;
  if (!m_kEffects.empty()) {
    ActivateTop();
  } else if (!deathRemoved && restore) {
    RestoreAction();
  }
}

QdActionEffect* QdActionEffectStack::FindEffectById(int32_t effectNo) const {
  for (const std::unique_ptr<QdActionEffect>& effect : m_kEffects) {
    if (effect->GetEffectNo() == effectNo) return effect.get();
  }
  return nullptr;
}

bool QdActionEffectStack::SetReservedAction(QdAction* action) {
  if (m_pkReservedAction != nullptr) {
    // A start position of exactly (0, 0, 0) counts as none. A null action is treated the same way,
    // so it cannot clear the positioned action of a remote actor either.
    if (m_pkParentActor != nullptr && !m_pkParentActor->IsUnderMyControl() &&
        !IsZeroPoint(m_pkReservedAction->GetActionStartPos()) &&
        (action == nullptr || IsZeroPoint(action->GetActionStartPos()))) {
      return false;
    }
    ReleaseReservedAction();
  }
  m_pkReservedAction = action;
  return true;
}

void QdActionEffectStack::Clear() {
  m_kEffects.clear();
  ReleaseReservedAction();
}

bool QdActionEffectStack::HoldsDeath() const {
  for (const std::unique_ptr<QdActionEffect>& effect : m_kEffects) {
    if (IsDeathEffectNo(effect->GetEffectNo())) return true;
  }
  return false;
}

void QdActionEffectStack::ActivateTop() {
  if (!m_kEffects.empty()) m_kEffects.front()->Activate();
}

void QdActionEffectStack::RestoreAction() {
  if (m_pkParentActor == nullptr) return;
  if (m_pkReservedAction != nullptr) {
    // The effect may have moved the actor, so the action starts from where the actor stands now.
    m_pkReservedAction->SetActionStartPos(m_pkParentActor->GetPos());
    m_pkParentActor->QueueAction(m_pkReservedAction);
    // The queued action now belongs to the actor. If the pointer stayed, a later Clear would
    // release an action that is in use.
    m_pkReservedAction = nullptr;
    return;
  }
  const QdAction* current = m_pkParentActor->GetAction();
  // A current action with a next action of its own leads on by itself, so the default is requested
  // only when there is none.
  if (current != nullptr && current->GetNextActionName().empty()) {
    m_pkParentActor->ReserveTransitAction(m_pkParentActor->GetDefaultActionName(0), 0);
  }
}

void QdActionEffectStack::ReleaseReservedAction() {
  if (m_pkReservedAction != nullptr) QdActionPool::Instance().ReleaseAction(m_pkReservedAction);
}
