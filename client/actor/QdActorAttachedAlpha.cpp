// Effects attached to a character: a riding player's go to his pet, and
// those marked to follow the character's alpha fade with it.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "rules/units/CUnit.h"

namespace {

// The actor that carries a player's effects: the pet he rides, else himself.
QdActor& EffectCarrier(QdActor& kActor) {
  QdActor* pkMount = kActor.GetMountActor();
  const CUnit* pkUnit = kActor.GetUnit();
  return pkMount != nullptr && pkUnit != nullptr && pkUnit->UnitType() == UT_PLAYER ? *pkMount : kActor;
}

}  // namespace

bool QdActor::AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) {
  QdActor& kCarrier = EffectCarrier(*this);
  if (!kCarrier.QdIWorldObject::AttachTo(iSlot, pcTargetName, pkObject)) return false;
  ActorServices& kServices = ActorServices::Get();
  if (kServices.followsCharacterAlpha && kServices.followsCharacterAlpha(pkObject)) {
    kCarrier.AttachAlphaProperty(pkObject);
    pkObject->UpdateProperties();
    kCarrier.SetGeometryFlagRecursive(false);
  }
  return true;
}

void QdActor::DetachSlot(int32_t iSlot, bool bFlag) { EffectCarrier(*this).QdIWorldObject::DetachFrom(iSlot, bFlag); }

void QdActor::OnDetachingObject(NiAVObject* pkObject) {
  DetachAlphaProperty(pkObject);
  pkObject->UpdateProperties();
  SetGeometryFlagRecursive(false);
}
