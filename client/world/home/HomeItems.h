#pragma once
// Item numbers and abilities the house interior and its surfaces read.
#include <cmath>
#include <cstdint>

#include "engine/scene/NiNode.h"
#include "engine/system/NiColor.h"
#include "rules/items/CItemDef.h"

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
constexpr int32_t kSaleStateText = 799789;
// The room size a house item gives.
constexpr uint16_t kAbilRoomWidth = 6103;
constexpr uint16_t kAbilRoomDepth = 6104;
// The house unit's exterior record: the house item and the two tiles.
constexpr int32_t kHouseItemPosition = 1;
constexpr int32_t kWallTilePosition = 22;
constexpr int32_t kFloorTilePosition = 23;
// The surface-placement ground of a house interior.
constexpr int32_t kHouseGround = 0x81;
constexpr const char* kEditWindow = "FRM_MYHOME_EDIT_MODE";
// Arranging keys: give up, put the held piece down, open the furniture
// menu (or turn the held piece).
constexpr uint32_t kCancelKey = 1001;
constexpr uint32_t kConfirmKey = 2001;
constexpr uint32_t kMenuOrTurnKey = 2003;
constexpr const char* kFurnitureMenu = "CallMyHomeFurnitureMenu";
// Where a new piece from the bag first stands, and the tint of a held
// piece with no cell under the mouse.
inline const NiPoint3 kNewPiecePos(0.0f, -100.0f, 20.0f);
inline const NiColor kNoCellTint(3.0f, 1.0f, 1.0f);

inline bool IsNpcFurniture(const CItemDef* pkDef) {
  return pkDef != nullptr && pkDef->GetAbil(kAbilUseKind) == kNpcFurnitureKind;
}

inline NiMatrix3 TurnAboutUp(float fAngle) {
  NiMatrix3 kTurn;
  kTurn.SetAxisRotation(fAngle, 0.0f, 0.0f, 1.0f);
  return kTurn;
}

// The turn that takes +Z onto the normal; a normal straight down turns over.
inline NiMatrix3 UpOnto(const NiPoint3& kNormal) {
  NiMatrix3 kTurn;
  kTurn.MakeIdentity();
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  const NiPoint3 kAxis = kUp.Cross(kNormal);
  const float fAxisLength = kAxis.Length();
  if (fAxisLength > 1e-6f) {
    kTurn.SetAxisRotation(std::atan2(fAxisLength, kUp.Dot(kNormal)), kAxis.x / fAxisLength, kAxis.y / fAxisLength,
                          kAxis.z / fAxisLength);
  } else if (kUp.Dot(kNormal) < 0.0f) {
    kTurn.SetRotationAboutX(3.1415927f);
  }
  return kTurn;
}

inline void DetachFromParent(NiAVObject* pkObject) {
  if (pkObject != nullptr && pkObject->GetParent() != nullptr) pkObject->GetParent()->DetachChild(pkObject);
}

}  // namespace homeitems
