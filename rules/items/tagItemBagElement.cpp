/*
 * Resolves the item number of a bag element: a plain one returns its own number, while a by-level
 * one finds its ID in a table and takes the entry that fits the level.
 */
#include "rules/items/tagItemBagElement.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/items/ItemBagRows.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/units/RuleLog.h"

int32_t tagItemBagElement::GetItemNo(int32_t level) const {
  if (byByLevel != 1) return iItemNo;
  const CONT_DEF_ITEM_BY_LEVEL* table = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(table);
  const auto found = table->find(iItemNo);
  const auto notFound = [this] { return L"Not Found CONT_DEF_ITEM_BY_LEVEL ID<" + std::to_wstring(iItemNo) + L">"; };
  if (found == table->end()) {
    rulelog::VerifyInfoBare(4, notFound());
    return 0;
  }
  const std::vector<int64_t>& entries = found->second.elems;
  // The last entry whose level is not above the given one.
  const auto above = std::upper_bound(entries.begin(), entries.end(), level,
                                      [](int32_t lvl, int64_t entry) { return lvl < itembag::ByLevelLevel(entry); });
  // The search relies on entries sorted by rising level. With entries for 10, 20 and 40, level 25
  // stops at 40 and the one before it, 20, is used; level 5 stops at the first and has none.
  if (above == entries.begin()) {
    rulelog::VerifyInfoBare(4, notFound() + L"'s Level<" + std::to_wstring(level) + L">");
    return 0;
  }
  return itembag::ByLevelItemNo(*(above - 1));
}
