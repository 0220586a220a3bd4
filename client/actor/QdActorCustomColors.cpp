#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"

void QdActor::ApplyCustomItemColors() {
  const CUnit* pkUnit = GetUnit();
  ActorServices& kServices = ActorServices::Get();
  std::vector<NiColor> kColors;
  if (pkUnit == nullptr || !kServices.customItemColors || !kServices.customItemColors(*pkUnit, kColors)) return;
  for (const auto& [iLimit, pkPart] : m_kPartsMap) {
    if (pkPart != nullptr && pkPart->GetModelRoot() != nullptr) pkPart->ApplyCustomColors(kColors);
  }
}
