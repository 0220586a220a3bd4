// The hit report (packet 80) and the map server's answer (packet 81).
#include <algorithm>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "rules/skills/QdActionResult.h"
#include "rules/skills/QdActionResultVector.h"

namespace {

constexpr int32_t kDieEffect = 100002101;

std::string GuidText(const Kt::GUID& guid) { return MB(guid.str()); }

}  // namespace

// Reports once per projectile unless it may attack several times. The receiver reads the fields in
// the order pushed: key, time since firing, target count, then GUID and index per target.
void QdProjectileMan::BroadCast_PAction(QdProjectile* projectile, const QdActionTargetList& targets) {
  const IWorld* world = IWorld::GetCurrent();
  if (projectile == nullptr || world == nullptr) return;
  if (!projectile->GetMultipleAttack() && projectile->GetBroadcasted()) return;
  SProjectileActionKey key;
  key.kCasterGuid = projectile->GetParentPilotGuid();
  key.iActionNo = projectile->GetParentActionNo();
  key.iActionInstanceID = projectile->GetParentActionInstanceID();
  key.iProjectileUID = projectile->GetUID();
  key.iPenetrationCount = projectile->GetPenetrationCount();
  Kt::Stream packet(PT_PROJECTILE_HIT);
  packet.Push(key);
  packet.Push(world->GetAccumTime() - projectile->GetFireTime());
  // Limited before the cast to one byte: 300 targets give 255, where the bare cast would leave 44
  // and no longer match the entries that follow.
  const size_t count = std::min(static_cast<size_t>(targets.size()), MAX_REPORTED_TARGETS);
  packet.Push(static_cast<uint8_t>(count));
  client::OutputDebug("[QdProjectileMan::BroadCast_PAction] CasterGUID:%s ActionID:%d ActionInstanceID:%d PID:%u\n",
                      GuidText(key.kCasterGuid).c_str(), key.iActionNo, key.iActionInstanceID,
                      static_cast<uint32_t>(key.iProjectileUID));
  for (size_t i = 0; i < count; ++i) {
    const QdActionTargetInfo& target = targets.GetTargets()[i];
    packet.Push(target.kTarget);
    packet.Push(target.byABVIndex);
    client::OutputDebug("[QdProjectileMan::BroadCast_PAction] TargetGUID : %s\n", GuidText(target.kTarget).c_str());
  }
  client::SendPacket(packet);
  // Set before the arrival below, so a handler that reports again is stopped by the test at the
  // top unless multiple attacks are allowed.
  projectile->SetBroadcasted(true);
  // Without servers nobody answers: the projectile takes the list at once.
  if (ActionSeams::SingleMode()) {
    // The extra reference keeps the projectile alive if its arrival event takes it off the
    // manager's list.
    const NiPointer<QdProjectile> keep = projectile;
    projectile->SetTargetObjectList(targets, false);
    projectile->OnArrivedAtTarget();
  }
}

// Turns the results into a target list and gives it to the live projectile. If there is none to
// take it, the effects are applied directly, and the answer may also be stored for a projectile
// still to be created.
void QdProjectileMan::Notify_PAction(Kt::Stream& packet) {
  SProjectileActionNotify answer;
  QdActionResultVector results;
  if (!packet.Pop(answer.kKey) || !results.ReadFromPacket(packet)) return;
  const SProjectileActionKey& key = answer.kKey;
  QdActionTargetList& list = answer.kTargets;
  list = QdActionTargetList(key.kCasterGuid, key.iActionInstanceID, key.iActionNo);
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionPilot* caster = registry != nullptr ? registry->FindPilot(key.kCasterGuid) : nullptr;
  const int count = results.GetSize();
  for (int i = 0; i < count; ++i) {
    Kt::GUID target;
    const QdActionResult* result = results.GetResultAt(i, target);
    if (result == nullptr) {
      client::OutputDebug("[QdPilot] %s Cannot GetActionResult Actor[%s], Index[%d], ActionResultSize[%d]\n",
                          "QdProjectileMan::Notify_PAction", GuidText(key.kCasterGuid).c_str(), i, count);
      // Stops at the first missing result but keeps the targets read before it.
      break;
    }
    QdActionTargetInfo entry(target, result->GetABVIndex());
    entry.kResult = *result;
    entry.kResult.SetConfirmed(true);
    // -1 stands for an unknown rest of HP, so that it is not mistaken for the 0 of a dead target.
    entry.iRemainHP = result->HasRemainHP() ? result->GetRemainHP() : -1;
    const auto logRemainHP = [&] {
      client::OutputDebug("[QdProjectileMan::Notify_PAction] RemainHP Is 0, Attacker : %s Target : %s\n",
                          GuidText(key.kCasterGuid).c_str(), GuidText(target).c_str());
    };
    if (entry.iRemainHP == 0) {
      logRemainHP();
      if (registry != nullptr && registry->FindActor(target) != nullptr) {
        client::OutputDebug("[QdProjectileMan::Notify_PAction] Die Action Reserved\n");
      }
    }
    if (result->HasRemainHP() && result->GetRemainHP() <= 0) {
      logRemainHP();
      // The stored rest is never below 0 for a killed target: a result of -35 becomes 0.
      entry.iRemainHP = std::max(entry.iRemainHP, 0);
      // A killed target shows only the death effect in place of its other effects. The own player
      // keeps the effects the server sent; without a registry nobody counts as the own player.
      if (registry == nullptr || !registry->IsMyPlayer(target)) {
        entry.kResult.ClearEffects();
        entry.kResult.AddEffect(kDieEffect);
        client::OutputDebug("[QdProjectileMan::Notify_PAction] ACTIONEFFECT_DIE Added\n");
      }
    }
    list.Add(entry);
  }
  QdProjectile* projectile = GetProjectile(key.kCasterGuid, key.iActionInstanceID, key.iProjectileUID);
  // One that is ready for deletion will not run again, so its answer goes on to the direct path
  // below.
  if (projectile != nullptr && !projectile->IsReadyForDeletion()) {
    // Holds the projectile while OnTargetListModified runs, in case that removes it from the list.
    const NiPointer<QdProjectile> keep = projectile;
    // A penetrating projectile has to report more than once, which BroadCast_PAction allows only
    // with this flag.
    if (key.iPenetrationCount > 0) projectile->SetMultipleAttack(true);
    projectile->SetTargetObjectList(list, true);
    projectile->OnTargetListModified();
    return;
  }
  bool reactions = true;
  const IActionActor* actor = caster != nullptr ? caster->GetActor() : nullptr;
  const QdAction* current = actor != nullptr ? actor->GetAction() : nullptr;
  // Only a caster still in the same action can yet create the projectile. If that action has since
  // been started anew under another instance ID, this answer is late: it is not stored, and its
  // effects are applied without reactions.
  if (projectile == nullptr && current != nullptr && current->GetActionNo() == key.iActionNo) {
    if (current->GetActionInstanceID() != key.iActionInstanceID) {
      reactions = false;
    } else {
      // The projectile is still to come: the answer waits for it. A time
      // cut off stays 0.
      static_cast<void>(packet.Pop(answer.fTime));
      // The time later becomes the homing time, and QdProjectile::Update ignores a limit of 0.
      // With 0.1 the projectile still ends by itself.
      if (answer.fTime == 0.0f) answer.fTime = 0.1f;
      if (answer.IsValid()) KeepPendingAnswer(answer);
    }
  }
  // Also reached after the answer was stored; the stored copy was made before these effects are
  // applied.
  list.ApplyActionEffects(reactions, false, 0.0f, false);
}

// Takes its own copy. It waits until a projectile with a matching key is created or
// ClearProjectiles empties the list.
void QdProjectileMan::KeepPendingAnswer(SProjectileActionNotify answer) {
  m_kPendingList.push_back(std::move(answer));
}
