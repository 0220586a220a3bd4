/*
 * Keeps the pet's colour on its textures: equipping a part and finishing the load both lead to
 * RefreshColorTexture, which takes the colour from the pilot or the texture names.
 */
#include <map>
#include <string>

#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdPilot.h"

bool QdActorPet::EquipItem(IActorItemModel* pkModel, int32_t iItemNo, bool bSetToDefault) {
  // The part must be on before the colour is applied.
  const bool bResult = QdActor::EquipItem(pkModel, iItemNo, bSetToDefault);
  RefreshColorTexture();
  return bResult;
}

void QdActorPet::DoLoadingComplete() {
  if (GetEquipCount() == 0 && !IsLoadingDone()) RefreshColorTexture();
  QdActor::DoLoadingComplete();
}

void QdActorPet::RefreshColorTexture() {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return;
  std::map<std::string, std::string>& kNames = GetTextureMapToEdit();
  int32_t iColor = pkPilot->GetAbil(kAbilColor);
  if (iColor <= 0) {
    // A pet of kind 0 without a colour keeps its textures as they are.
    if (GetPetKind() == 0 || kNames.empty()) return;
    if (!ReadColorDigits(kNames.begin()->second, iColor)) return;
    // Stored on the pilot, so later refreshes need not read names again.
    pkPilot->SetAbil(kAbilColor, iColor);
  }
  if (GetPetKind() != 0) {
    const ActorServices& kServices = ActorServices::Get();
    if (IActorItemModels* pkModels = kServices.itemModels ? kServices.itemModels() : nullptr) {
      pkModels->ApplyTextureChange(iColor, GetNIFRoot());
    }
    return;
  }
  RestoreTexture();
  // Names that cannot take the digits stay unchanged.
  for (auto& kEntry : kNames) WriteColorDigits(kEntry.second, iColor);
  ChangeTexture(GetNIFRoot());
}
