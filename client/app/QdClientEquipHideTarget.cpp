/*
 * Lets the equipment-hide options read and change one actor through a narrow interface. Questions
 * about the unit are answered from its type, inventory and abilities, with false when it has no
 * unit. Changes go to the actor itself, to the status effects on its face and to the preview in
 * the character window.
 */
#include "client/app/QdClientEquipHideTarget.h"

#include "client/actor/QdActor.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kAbilEquipHideFlags = 50201;

}  // namespace

bool QdClientEquipHideTarget::IsPlayer() const {
  const CUnit* pkUnit = m_kActor.GetUnit();
  return pkUnit != nullptr && pkUnit->IsUnitType(UT_PLAYER);
}

bool QdClientEquipHideTarget::IsLocalPlayer() const { return m_kActor.IsMyActor(); }

bool QdClientEquipHideTarget::HasItem(int32_t iContainer, int32_t iPosition) const {
  CUnit* pkUnit = m_kActor.GetUnit();
  // The position is cast to a byte below, so values outside 0 to 255 are refused first; 256 would
  // otherwise wrap to 0 and ask about another slot.
  if (pkUnit == nullptr || iPosition < 0 || iPosition > 255) return false;
  QdBase_Item kItem;
  // Both tests are needed: the lookup must return 0, and the item it filled in must carry a number
  // above 0, so an empty item does not count.
  return pkUnit->GetInven()->GetItem(SItemPos(static_cast<uint8_t>(iContainer), static_cast<uint8_t>(iPosition)),
                                     kItem) == 0 &&
         kItem.ItemNo() > 0;
}

void QdClientEquipHideTarget::HidePart(int32_t iContainer, int32_t iPosition) {
  m_kActor.UnequipItem(iContainer, iPosition, 0, QdActor::LOAD_BY_POSITION, false, false);
}

void QdClientEquipHideTarget::EquipAgain(int32_t iContainer, int32_t iPosition) {
  m_kActor.EquipItemByPos(iContainer, iPosition, false);
}

// The effects live on the face the status-effect world keeps for the
// actor's pilot; an actor without a pilot has none.
void QdClientEquipHideTarget::RefreshFaceHide(bool bHelmetHidden) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  // The pilot is searched by GUID in the current world, and without a world or a match the effects
  // stay as they are.
  IStatusEffectPilot* pkPilot = pkWorld != nullptr ? pkWorld->FindPilot(m_kActor.GetPilotGuid()) : nullptr;
  if (pkPilot == nullptr) return;
  QdStatusEffectMan::Instance().RefreshFaceHide(pkPilot->GetActor(), bHelmetHidden);
}

void QdClientEquipHideTarget::RefreshCharacterView() {
  QdMyActorViewMgr::Instance().UpdateActorView("CHARINFO", m_kActor.GetPilotGuid());
}

uint32_t QdClientEquipHideTarget::HideFlags() const {
  // The flags are a bit set kept in an ability value, and the cast to unsigned keeps its low 32
  // bits as they are.
  return static_cast<uint32_t>(m_kActor.GetAbil(kAbilEquipHideFlags));
}
