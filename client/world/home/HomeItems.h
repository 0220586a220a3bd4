#pragma once
// Item numbers and abilities the house interior and its surfaces read.
#include <cstdint>

#include "engine/scene/NiNode.h"

namespace homeitems {

// The house unit's bag of placed furniture.
constexpr uint8_t kFurnitureBag = 8;
// The furniture's use kind (67 post box, 68 safe box, 95 an NPC's piece).
constexpr uint16_t kAbilUseKind = 5019;
constexpr int32_t kNpcFurnitureKind = 95;
// The class number of the NPC that an NPC's piece stands for.
constexpr uint16_t kAbilNpcClass = 6108;
// The house's sale state: edits are refused while it is not 0.
constexpr uint16_t kAbilSaleState = 6106;
// The surface-placement ground of a house interior.
constexpr int32_t kHouseGround = 0x81;
constexpr const char* kEditWindow = "FRM_MYHOME_EDIT_MODE";

inline void DetachFromParent(NiAVObject* pkObject) {
  if (pkObject != nullptr && pkObject->GetParent() != nullptr) pkObject->GetParent()->DetachChild(pkObject);
}

}  // namespace homeitems
