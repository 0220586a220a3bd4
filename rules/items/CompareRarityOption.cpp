#include "rules/items/CompareRarityOption.h"

#include "rules/items/QdBase_Item.h"

int32_t CompareRarityOption(const QdBase_Item& previous, const QdBase_Item& current) {
  if (previous.Guid() != current.Guid()) return 0;
  const SEnchantInfo& before = previous.EnchantInfo();
  const SEnchantInfo& after = current.EnchantInfo();
  for (int line = 1; line <= 4; ++line) {
    if (before.GetOptionType(line) != after.GetOptionType(line) ||
        before.GetOptionLevel(line) != after.GetOptionLevel(line)) {
      return line;
    }
  }
  return 0;
}
