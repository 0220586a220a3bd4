#include "rules/items/CItemSetDef.h"

#include "rules/items/QdInventoryUtil.h"

int32_t CItemSetDef::CountEquipped(const CONT_EQUIP_ITEM& equipped, const CUnit* unit, bool& complete) const {
  if (m_kMembers.empty()) {
    complete = false;
    return 0;
  }
  std::set<int32_t> missing = m_kMembers;
  for (const auto& [itemNo, wrapper] : equipped) {
    if (!QdInventoryUtil::IsDisabledEquip(wrapper, unit)) missing.erase(itemNo);
  }
  complete = missing.empty();
  return static_cast<int32_t>(m_kMembers.size() - missing.size());
}
