// Another player's look copied onto the actor as its default items.
#include <algorithm>
#include <iterator>

#include "client/actor/QdActor.h"
#include "rules/items/QdBase_Item.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint8_t kCopyEquipInventory = 7;
constexpr uint8_t kCopyCashInventory = 11;
constexpr int32_t kLastCopiedPosition = 30;
constexpr int32_t kBaseLookPositions[SPlayerBasicInfo::kLookSlots] = {0, 1, 2, 21, 22, 23, 24};

// The base look's item of the position, or -1 for a position it has none.
int32_t BaseLookItem(const QdPlayer& kPlayer, int32_t iPosition) {
  const auto kFound = std::find(std::begin(kBaseLookPositions), std::end(kBaseLookPositions), iPosition);
  if (kFound == std::end(kBaseLookPositions)) return -1;
  return kPlayer.GetLook().aiSlots[kFound - std::begin(kBaseLookPositions)];
}

}  // namespace

// The copy goes onto this actor, and the source is only read. A null source, or one whose unit is
// no player, leaves the actor as it was. Otherwise positions 0 to 30 are settled first and the
// models are requested once at the end.
void QdActor::CopyEquipItem(QdActor* pkSource) {
  auto* pkPlayer = pkSource != nullptr ? dynamic_cast<QdPlayer*>(pkSource->GetUnit()) : nullptr;
  if (pkPlayer == nullptr) return;
  for (int32_t iPosition = 0; iPosition <= kLastCopiedPosition; ++iPosition) {
    QdBase_Item kItem;
    // The cash item covers the equipment, so it is asked first; one the source has hidden or that
    // has run out falls through to the equipment.
    if (GetShownItem(*pkPlayer, kCopyCashInventory, iPosition, kItem) ||
        GetShownItem(*pkPlayer, kCopyEquipInventory, iPosition, kItem)) {
      const SEnchantInfo kEnchant = kItem.EnchantInfo();
      AddToDefaultItem(EquipLimitOfItem(kItem.ItemNo()), kItem.ItemNo(), &kEnchant);
      continue;
    }
    const int32_t iBaseLook = BaseLookItem(*pkPlayer, iPosition);
    if (iBaseLook >= 0) {
      AddToDefaultItem(static_cast<int32_t>(1u << iPosition), iBaseLook, nullptr);
    } else if (RemoveDefaultItem(static_cast<int32_t>(1u << iPosition))) {
      // The default entry is already gone here, or UnequipItem would find it again as the
      // replacement. Item number 0 makes it take the number from the attached part.
      UnequipItem(kCopyEquipInventory, iPosition, 0, LOAD_NOW, false, true);
    }
  }
  EquipAllItem();
}
