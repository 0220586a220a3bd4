#pragma once
// The pet the local player carries in the pet slot, as its item knows it:
// the pet record of the item and the pet type its class gives.
#include <cstdint>

class QdItem_PetInfo;

namespace MyPetInfo {

// A copy of the pet record of the item in the pet slot; false without a
// player, an item there or a pet record on it.
bool CopyMyPetItemInfo(QdItem_PetInfo& kOut);
// The pet type (0, 1 or 2) of the record's class at its level; 0 when no
// class definition has that pair.
uint8_t GetPetTypeOfPetInfo(const QdItem_PetInfo& kInfo);

}  // namespace MyPetInfo
