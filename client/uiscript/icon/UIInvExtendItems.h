#pragma once
// Inventory expansion items (custom type 63, whose definition names the
// container kind in its custom value 1, or 64, for which the caller names
// it): whether the expansion can still be made, and which candidate items
// fit a container kind.
#include <cstdint>
#include <map>

struct SItemPos;

namespace UIInvExtendItems {

constexpr int32_t kKindFromItem = 63;
constexpr int32_t kKindFromCaller = 64;

// False, after a message box telling why, when the container cannot take
// the expansion; false too without the player's unit, inventory, the item
// or its definition.
bool CheckInvExtendItem(int32_t customType, int32_t kind, const SItemPos& position);
// Of type 63 keeps the items (item number to count held) whose definition
// names the kind, and those without a definition; true when any are left.
bool FilterInvExtendItems(std::map<int32_t, int32_t>& items, int32_t kind, int32_t customType);

}  // namespace UIInvExtendItems
