/*
 * Keeps one flat list of hand-over records and uses it to route a result list to whoever holds the
 * targets now. The public Actor and Projectile calls differ only in which part of the key they
 * leave blank, and both funnel into Add and Delete. ForwardResults uses up the records of one
 * action instance, so a record stays until its result arrives, it is deleted explicitly, or
 * Destroy clears the list.
 */
#include "client/world/actions/QdActionTargetTransferInfoMan.h"

#include "base/memory/TSingleton.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"

QdActionTargetTransferInfoMan::~QdActionTargetTransferInfoMan() { Destroy(); }

QdActionTargetTransferInfoMan& QdActionTargetTransferInfoMan::Instance() {
  return Kt::TSingleton<QdActionTargetTransferInfoMan>::Instance();
}

void QdActionTargetTransferInfoMan::AddTransferInfo_Actor(const Kt::GUID& caster, int32_t actionNo,
                                                          int32_t instanceID, const Kt::GUID& receiver) {
  // -1 marks the record as an actor's. ForwardResults reads any negative id that way, so
  // projectile ids must be 0 or greater.
  Add(caster, actionNo, instanceID, receiver, -1);
}

void QdActionTargetTransferInfoMan::AddTransferInfo_Projectile(const Kt::GUID& caster, int32_t actionNo,
                                                               int32_t instanceID, int32_t projectileID) {
  Add(caster, actionNo, instanceID, Kt::GUID(), projectileID);
}

void QdActionTargetTransferInfoMan::DeleteTransferInfo_Actor(const Kt::GUID& caster, int32_t actionNo,
                                                             int32_t instanceID, const Kt::GUID& receiver) {
  Delete(caster, actionNo, instanceID, receiver, -1);
}

void QdActionTargetTransferInfoMan::DeleteTransferInfo_Projectile(const Kt::GUID& caster, int32_t actionNo,
                                                                  int32_t instanceID, int32_t projectileID) {
  Delete(caster, actionNo, instanceID, Kt::GUID(), projectileID);
}

void QdActionTargetTransferInfoMan::Add(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID,
                                        const Kt::GUID& receiver, int32_t projectileID) {
  m_kCont.push_back(QdActionTargetTransferInfo{caster, actionNo, instanceID, receiver, projectileID});
}

// Removes the first record on which all five fields agree, so a hand-over added twice needs two
// deletes. Without a match nothing happens.
void QdActionTargetTransferInfoMan::Delete(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID,
                                           const Kt::GUID& receiver, int32_t projectileID) {
  for (auto it = m_kCont.begin(); it != m_kCont.end(); ++it) {
    if (it->kCaster == caster && it->iActionNo == actionNo && it->iInstanceID == instanceID &&
        it->kReceiver == receiver && it->iProjectileID == projectileID) {
      m_kCont.erase(it);
      return;
    }
  }
}

void QdActionTargetTransferInfoMan::ForwardResults(QdActionTargetList& list) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (world == nullptr) return;
  // Every record of the action is served, even after an earlier receiver
  // took over some of the entries.
  const bool hasTargets = !list.empty();
  for (auto it = m_kCont.begin(); it != m_kCont.end();) {
    // Instance, caster and action number must all match; records of other actions wait for their
    // own result.
    if (it->iInstanceID != list.GetActionInstanceID() || it->kCaster != list.GetCasterGUID() ||
        it->iActionNo != list.GetActionNo()) {
      ++it;
      continue;
    }
    // An empty result is not forwarded, yet the matching records are still erased below.
    if (hasTargets) {
      if (it->iProjectileID < 0) {
        const IActionActor* receiver = world->FindActor(it->kReceiver);
        QdAction* action = nullptr;
        if (receiver != nullptr) {
          // The action in progress comes first; the reserved one is used only when there is none.
          action = receiver->GetAction() != nullptr ? receiver->GetAction() : receiver->GetReservedTransitAction();
        }
        // A receiver whose action now holds targets of another instance is left alone, so an old
        // result cannot alter its new list.
        if (action != nullptr && action->GetTargetList().GetActionInstanceID() == list.GetActionInstanceID()) {
          action->ModifyTargetList(list);
        }
      } else if (ActionSeams::Get().forwardToProjectile) {
        ActionSeams::Get().forwardToProjectile(it->kCaster, it->iInstanceID, it->iProjectileID, list);
      }
    }
    // erase returns the element after the removed one, which is why the loop header does not
    // advance the iterator.
    it = m_kCont.erase(it);
  }
}

void QdActionTargetTransferInfoMan::Destroy() {
  if (!m_kCont.empty()) {
    client::AssertLine("QdActionTargetTransferInfoMan::Destroy", __LINE__, "m_Cont.size() == 0");
    // The count has to be read before the clear below, or the log would show 0.
    NiLogger(12, "[QdActionTargetTransferInfoMan] Destroy() - not all released!(%d)\n", static_cast<int>(m_kCont.size()));
  }
  m_kCont.clear();
}
