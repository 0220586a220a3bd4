/*
 * Carries the set of held safes through packets as a count and 32-bit numbers, and fits it to the
 * owner's inventory. Numbers read from a packet are stored as they come; CheckOwner later drops
 * those that name no closed container.
 */
#include "rules/premium/S_PST_ShareRentalSafeExpand.h"

#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kFirstShareSafe = 16;
constexpr int32_t kLastShareSafe = 19;

}  // namespace

int32_t S_PST_ShareRentalSafeExpand::ReadFromPacket(Kt::Stream& stream, uint32_t /*size*/) {
  Opened.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(int32_t))) return Kt::E_FAIL;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t container = 0;
    if (!stream.Pop(container)) return Kt::E_FAIL;
    Opened.insert(container);
  }
  return 0;
}

int32_t S_PST_ShareRentalSafeExpand::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(Opened.size()));
  for (int32_t container : Opened) stream.Push(container);
  return 0;
}

int32_t S_PST_ShareRentalSafeExpand::CheckOwner(CUnit* owner) {
  QdInventory* inventory = owner != nullptr ? owner->GetInven() : nullptr;
  if (inventory == nullptr) return 1;
  // A number from a packet outside the container range names no container.
  const auto isClosed = [inventory](int32_t container) {
    // The range is tested before the cast, as 300 would otherwise become container 44.
    return container >= 0 && container <= UINT8_MAX &&
           inventory->CheckRentalSafe(static_cast<uint8_t>(container)) == E_RENTAL_EXPIRED;
  };
  int32_t count = 0;
  for (auto it = Opened.begin(); it != Opened.end();) {
    if (isClosed(*it)) {
      ++count;
      ++it;
    } else {
      // erase returns the next element, so only the kept branch advances.
      it = Opened.erase(it);
    }
  }
  // Kept safes use up the count first: with MaxCount 2 and 18 kept, one more is granted, the
  // lowest closed number.
  for (int32_t container = kFirstShareSafe; container <= kLastShareSafe && count < MaxCount; ++container) {
    if (Opened.count(container) != 0 || !isClosed(container)) continue;
    Opened.insert(container);
    ++count;
  }
  return 0;
}
