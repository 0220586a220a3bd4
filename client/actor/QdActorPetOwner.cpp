/*
 * Ties a pet actor to the actors around it. A rider is taken off before the pet is cleaned up, the
 * name node depends on whether the pet is mounted, and the pet is drawn only while its owner can
 * be found and drawn.
 */
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/scene/NiNode.h"
#include "rules/units/CUnit.h"

bool QdActorPet::BeforeCleanUp() {
  QdActor* pkRider = GetMountActor();
  if (pkRider != nullptr && pkRider->GetMountActor() != nullptr) pkRider->UnmountPet();
  // Runs last, because unmounting still needs the pet's ride node to hand the rider's model back.
  return QdActorFollower::BeforeCleanUp();
}

NiNode* QdActorPet::GetNameRootNode() const {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PET) return nullptr;
  return NameRootNodeOf(*this, GetMountActor() != nullptr);
}

bool QdActorPet::IsDrawable() const {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkRegistry == nullptr || !pkUnit->HasCaller()) return false;
  const auto* pkOwner = dynamic_cast<const QdActor*>(pkRegistry->FindActor(pkUnit->GetCaller()));
  const QdPilot* pkPilot = pkOwner != nullptr ? pkOwner->GetQdPilot() : nullptr;
  if (pkPilot == nullptr || pkPilot->GetGuid().IsNull() || pkPilot->GetName().empty()) return false;
  // The qualified call skips virtual dispatch and uses QdActor's own rule for the owner.
  return pkOwner->QdActor::IsDrawable();
}
