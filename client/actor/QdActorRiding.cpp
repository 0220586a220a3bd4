/*
 * Puts a player's model on a riding pet and takes it off again. Mounting hangs the rider's model
 * root under the pet's "p_pt_Ride" node, after saving the offset and scale that unmounting puts
 * back. Both actors point at each other through m_pkMountActor while this lasts. Names, attached
 * effects, reserved actions, the pickup script and the weapon's visibility change along with it.
 */
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/scene/NiNode.h"
#include "rules/player/QdPet.h"

namespace {

constexpr uint8_t kRidingPetType = 2;
// The equip limit of the weapon, hidden while riding.
constexpr uint32_t kRidingHiddenLimit = 0x40;

NiAVObject* RidingNode(QdActor& actor, const char* pcName) { return actor.FindByName(pcName); }

// The pet's own names are off while it is ridden.
void HidePetNames(const QdActor& kPet, bool bRidden) {
  if (IActorNameStack* pkStack = kPet.GetNameStack()) pkStack->SetHidden(bRidden);
}

// The scripts hide or show what rides along with the rider.
void CallSubActorHide(QdActor* pkActor) {
  ActorServices& kServices = ActorServices::Get();
  if (kServices.actorFlagScript) kServices.actorFlagScript("SubActorHide", pkActor, true);
}

}  // namespace

// The pet is found by the item in the player's pet slot, whose GUID the pet
// unit carries; the inventory's owner GUID is the player's own.
QdActor* QdActor::GetPetActor() const {
  const CUnit* pkUnit = GetUnit();
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER || pkRegistry == nullptr) return nullptr;
  Kt::GUID kPet;
  // An empty pet slot may show as a failed call or as a null GUID; both mean no pet.
  if (pkUnit->GetInven()->GetPetSlotGuid(kPet) != Kt::S_OK || kPet.IsNull()) return nullptr;
  return dynamic_cast<QdActor*>(pkRegistry->FindActor(kPet));
}

// The tests up to the pet type change nothing. Past them the scene is altered step by step, and
// the links and the riding flag are set only once the model hangs on the pet.
bool QdActor::MountPet() {
  QdPilot* pkPilot = GetPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER || IsRidingPet()) return false;
  QdActor* pkPet = GetPetActor();
  // Both models must be loaded, since the nodes below are looked up in them by name.
  if (pkPet == nullptr || !m_bLoadingDone || !pkPet->m_bLoadingDone || pkPet->GetPilot() == nullptr) return false;
  const auto* pkPetUnit = dynamic_cast<const QdPet*>(pkPet->GetPilot()->GetUnit());
  if (pkPetUnit == nullptr || pkPetUnit->GetPetType() != kRidingPetType) return false;
  HideChatBalloon();
  // The rider's names move to the pet's ride-name node first: a mount that
  // fails below leaves them there, the balloon off and the pet placed.
  if (IActorNameStack* pkStack = GetNameStack()) pkStack->HangUnder(NameRootNodeOf(*pkPet, true));
  HidePetNames(*pkPet, true);
  pkPet->SetTranslate(GetPos(false), false);
  pkPet->SetLookingDirection(GetLookingDirection(), true);
  auto* pkRoot = NiDynamicCast<NiNode>(GetNIFRoot());
  NiAVObject* pkCharRoot = pkRoot != nullptr ? pkRoot->FindByName("char_root") : nullptr;
  auto* pkRidePoint = NiDynamicCast<NiNode>(RidingNode(*pkPet, "p_pt_Ride"));
  if (pkCharRoot == nullptr || pkRidePoint == nullptr) return false;
  // A scale of 0 would make the division below infinite.
  if (pkRidePoint->GetScale() == 0.0f) pkRidePoint->SetScale(1.0f);
  // Offset and scale are saved before they are overwritten; UnmountPet has no other source for
  // them.
  m_kMountOffset = pkRoot->GetTranslate();
  pkRoot->SetTranslate(pkCharRoot->GetTranslate());
  m_fMountScale = pkRoot->GetScale();
  // The inverse cancels the ride node's scale: at 2 the root gets 0.5, and the product is 1.
  pkRoot->SetScale(1.0f / pkRidePoint->GetScale());
  // This reference keeps the root alive between leaving the old parent and joining the new one.
  NiPointer<NiAVObject> spRoot = pkRoot;
  if (pkRoot->GetParent() == this) DetachChild(pkRoot);
  pkRidePoint->AttachChild(spRoot);
  m_pkMountActor = pkPet;
  pkPet->m_pkMountActor = this;
  // Brings both world transforms up to date after the change of parent, without waiting for the
  // next frame.
  NiAVObject::Update(0.0f, true);
  pkPet->NiAVObject::Update(0.0f, true);
  pkPilot->SetRiding(true);
  ReserveTransitAction("a_rp_idle", 0);
  pkPet->ReserveTransitAction("a_riding_ground", 0);
  MoveAttachedEffectsTo(pkPet);
  HideLimitParts(kRidingHiddenLimit, true);
  pkPet->SetPickupScript("Actor_Pickup");
  CallSubActorHide(this);
  return true;
}

bool QdActor::UnmountPet() {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER || m_pkMountActor == nullptr) return false;
  QdActor* pkPet = m_pkMountActor;
  auto* pkRidePoint = NiDynamicCast<NiNode>(RidingNode(*pkPet, "p_pt_Ride"));
  NiAVObject* pkRoot = GetNIFRoot();
  // If the root no longer hangs on the ride node, nothing is undone and the link stays.
  if (pkRidePoint == nullptr || pkRoot == nullptr || pkRoot->GetParent() != pkRidePoint) return false;
  // The returned pointer holds the root until it is attached to the actor again.
  NiPointer<NiAVObject> spRoot = pkRidePoint->DetachChild(pkRoot);
  AttachChild(spRoot);
  spRoot->SetTranslate(m_kMountOffset);
  spRoot->SetScale(m_fMountScale);
  ReserveTransitAction("a_idle", 0);
  pkPet->ReserveTransitAction("a_trace_ground2", 0);
  NiAVObject::Update(0.0f, true);
  pkPet->NiAVObject::Update(0.0f, true);
  pkPet->MoveAttachedEffectsTo(this);
  pkPet->SetPickupScript("Pet_Pickup");
  // Both ends are cleared together; one left set would make that actor still look mounted.
  pkPet->m_pkMountActor = nullptr;
  m_pkMountActor = nullptr;
  if (IActorNameStack* pkStack = GetNameStack()) pkStack->Rehang();
  HidePetNames(*pkPet, false);
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  auto* pkPilot = pkRegistry != nullptr ? dynamic_cast<QdPilot*>(pkRegistry->FindPilot(GetPilotGuid())) : nullptr;
  // The rider is already off the pet here. A false result only means the riding flag, the weapon
  // and the script call were left out.
  if (pkPilot == nullptr) return false;
  pkPilot->SetRiding(false);
  if (m_pkAction != nullptr) HideLimitParts(kRidingHiddenLimit, false);
  CallSubActorHide(this);
  return true;
}
