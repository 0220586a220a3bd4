#include "rules/npc/QdNpcEventCondition_Item.h"

#include <cstring>
#include <vector>

#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"

namespace {

int32_t ItemConditionKind(const char* text) {
  if (std::strcmp(text, "EQUIP") == 0) return QdNpcEventCondition_Item::KIND_EQUIP;
  if (std::strcmp(text, "SAFE") == 0) return QdNpcEventCondition_Item::KIND_SAFE;
  if (std::strcmp(text, "SHARE_SAFE") == 0) return QdNpcEventCondition_Item::KIND_SHARE_SAFE;
  return QdNpcEventCondition_Item::KIND_ANY;
}

// Built once rather than on every check.
const std::vector<uint8_t>& ItemConditionTypes(int32_t kind) {
  static const std::vector<uint8_t> kEquip = {7, 11};
  static const std::vector<uint8_t> kSafe = {5, 12, 13, 14};
  static const std::vector<uint8_t> kShareSafe = {16, 17, 18, 19};
  switch (kind) {
    case QdNpcEventCondition_Item::KIND_EQUIP: return kEquip;
    case QdNpcEventCondition_Item::KIND_SAFE: return kSafe;
    default: return kShareSafe;
  }
}

}  // namespace

bool QdNpcEventCondition_Item::ParseXml(const TiXmlElement* element) {
  return ParseAttributes(element, [this](const char* name, const char* value) {
    if (std::strcmp(name, "ITEM_NO") == 0) {
      m_iItemNo = SafeAtoi(value);
    } else if (std::strcmp(name, "IS_HAVE") == 0) {
      m_bIsHave = std::strcmp(value, "FALSE") != 0;
    } else if (std::strcmp(name, "TYPE") == 0) {
      m_iKind = ItemConditionKind(value);
    } else {
      return false;
    }
    return true;
  });
}

bool QdNpcEventCondition_Item::Check(CUnit* unit) const {
  // Only players keep a quest record.
  if (unit == nullptr || unit->GetMyQuest() == nullptr || unit->GetInven() == nullptr) return false;
  return IsHeld(*unit) ? IsHave() : !IsHave();
}

bool QdNpcEventCondition_Item::IsHeld(CUnit& unit) const {
  const QdInventory& inven = *unit.GetInven();
  SItemPos pos;
  if (m_iKind == KIND_ANY) return inven.GetFirstItem(m_iItemNo, pos, false, false) == 0;
  for (const uint8_t type : ItemConditionTypes(m_iKind)) {
    if (inven.GetFirstItemInType(type, m_iItemNo, pos, false) == 0) return true;
  }
  return false;
}
