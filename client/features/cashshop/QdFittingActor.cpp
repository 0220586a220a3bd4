/*
 * Dresses a live QdActor on behalf of the fitting room by passing each call on with fixed extra
 * arguments: unequipping addresses inventory 11, and the equip and unequip calls ask for LOAD_NOW.
 * Find turns a model name and an actor name into a wrapper. The wrapper keeps only a reference, so
 * it must not outlive the actor.
 */
#include "client/features/cashshop/QdFittingActor.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/ui/QdUIModel.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kWornInventory = 11;

}  // namespace

std::unique_ptr<QdFittingActor> QdFittingActor::Find(const std::string& kModel, const std::string& kActor) {
  // The dynamic casts also give null for a view or actor of another class, so the caller never
  // gets a wrapper without an actor.
  auto* const pkModel = dynamic_cast<QdUIModel*>(UIScriptServices().FindUIModel(kModel));
  auto* const pkActor = pkModel != nullptr ? dynamic_cast<QdActor*>(pkModel->GetPlayerActor(kActor)) : nullptr;
  return pkActor != nullptr ? std::make_unique<QdFittingActor>(*pkActor) : nullptr;
}

QdInventory* QdFittingActor::GetInventory() {
  QdPilot* const pkPilot = m_kActor.GetPilot();
  CUnit* const pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
}

int32_t QdFittingActor::GetDefaultItem(int32_t iPartBit) const { return m_kActor.GetDefaultItem(iPartBit); }

void QdFittingActor::UnequipItem(int32_t iPosition, int32_t iItemNo) {
  m_kActor.UnequipItem(kWornInventory, iPosition, iItemNo, QdActor::LOAD_NOW, false, false);
}

void QdFittingActor::AddEquipItem(int32_t iItemNo) { m_kActor.AddEquipItem(iItemNo, false, QdActor::LOAD_NOW); }

// The colour goes on the part the colour item names by its limit.
void QdFittingActor::SetItemColor(int32_t iItemNo) {
  m_kActor.SetItemColor(QdActor::EquipLimitOfItem(iItemNo), iItemNo, false);
}

void QdFittingActor::EquipItemProc(int32_t iItemNo) {
  m_kActor.EquipItemProc(iItemNo, false, nullptr, QdActor::LOAD_NOW);
}
