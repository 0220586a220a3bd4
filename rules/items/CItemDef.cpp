/*
 * Answers ability queries for one item definition. GetAbil and GetAbil64 take some ability numbers
 * from dedicated fields and pass the rest to CAbilObject; the amount, equip position and resource
 * number rules read through GetAbil. GetItemAbil goes further and works rates, rarity and plus
 * level into the value for a concrete item. The file-level pointers are shared by all definitions,
 * and a null one switches its rule off.
 */
#include "rules/items/CItemDef.h"

#include "base/util/NeutralRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/ClassRecords.h"
#include "rules/units/RuleLog.h"

namespace {

CItemDef::ResOffsetFunc g_resOffset59000 = nullptr;
CItemDef::ResOffsetFunc g_resOffset59001 = nullptr;
// Only the pointer is kept, so the table must outlive the lookups made through it.
const CItemDef::CONT_ADDED_ABIL* g_addedAbil = nullptr;
const CItemDef::CONT_PLUS_LEVEL_RATE* g_plusLevelRate = nullptr;

// Lies above kHugeAmount, so an item without ability 5014 counts as huge and GetMaxAmount answers
// with ability 5010 instead.
constexpr int32_t kDefaultMaxAmount = 100000001;
constexpr uint32_t kHugeAmount = 99999999;

bool IsRatedAbil(uint16_t type) {
  switch (type) {
    case 7091: case 7101: case 7221: case 7231: case 7281: case 7291: case 7331: case 7341:
      return true;
    default:
      return false;
  }
}

// Rate products in single precision, truncated toward zero.
int32_t AddRate(int32_t value, float rate) { return static_cast<int32_t>(value + value * rate); }

}  // namespace

int32_t CItemDef::GetAbil(uint16_t type) const {
  switch (type) {
    case 2022: return m_sTypeMask;
    case 2025: return m_sLevelLimit;
    case 5005: return m_byAbil5005;
    case 5009: return m_iAbil5009;
    case 5027: return m_iAbil5027;
    case 5028: return m_iAbil5028;
    case 5029: return m_iAbil5029;
    case 5042: return m_iAbil5042;
    case 5014: {
      const int32_t value = CAbilObject::GetAbil(5014);
      return value == 0 ? kDefaultMaxAmount : value;
    }
    case 512: case 513: case 567: case 2024:
      rulelog::VerifyInfo(0, "CItemDef::GetAbil", 128, L"GetAbil64 \u00b7\u00ce \u00bb\u00cc\u00c0\u00b8\u00bd\u00c3\u00bf\u00c0!");
      return 0;
    case 50790: return GetAddedAbil50790();
    default: return CAbilObject::GetAbil(type);
  }
}

int64_t CItemDef::GetAbil64(uint16_t type) const {
  if (type == 1101) return m_i64SecondMask;
  if (type == 2024) return m_i64LimitMask;
  return CAbilObject::GetAbil64(type);
}

// The item's own value wins. Otherwise abilities 2051 to 2060 are read in ascending order as row
// numbers, zero or unknown rows are passed over, and the first slot typed 50790 ends the search,
// even if its value is 0.
int32_t CItemDef::GetAddedAbil50790() const {
  const int32_t own = CAbilObject::GetAbil(50790);
  if (own != 0 || g_addedAbil == nullptr) return own;
  for (uint16_t n = 2051; n <= 2060; ++n) {
    const int32_t key = CAbilObject::GetAbil(n);
    if (key == 0) continue;
    const auto row = g_addedAbil->find(key);
    if (row == g_addedAbil->end()) continue;
    for (int i = 0; i < 10; ++i) {
      if (row->second.abilType[i] == 50790) return row->second.abilValue[i];
    }
  }
  return 0;
}

// 59000 is tried before 59001, so an item with both gets just the first offset, provided that
// function is installed.
int32_t CItemDef::GetResNo() const {
  if (g_resOffset59000 != nullptr && GetAbil(59000) != 0) return m_iResNo + g_resOffset59000(GetAbil(5005));
  if (g_resOffset59001 != nullptr && GetAbil(59001) != 0) return m_iResNo + g_resOffset59001(GetAbil(5005));
  return m_iResNo;
}

// Works on a narrowed copy, so unlike the reference overload it leaves the caller's type untouched
// when 252 or 253 is remapped.
int32_t CItemDef::GetItemAbil(int32_t type, const QdBase_Item& item) const {
  uint16_t narrow = static_cast<uint16_t>(type);
  return GetItemAbil(narrow, item);
}

int32_t CItemDef::GetItemAbil(uint16_t& type, const QdBase_Item& item) const {
  if (type == 252) type = 7091;
  if (type == 253) type = 7101;
  if (!IsRatedAbil(type)) return GetAbil(type);
  int32_t rate = 0;
  if (type == 7091 || type == 7101) rate = GetAbil(3209);
  if (type == 7221 || type == 7231 || type == 7331 || type == 7341) rate = GetAbil(3208);
  // Types 7281 and 7291 arrive with rate 0 and keep their base value here, yet still take rarity
  // and plus level below. A base of 1000 with a rate of 500 gives 1050.
  int32_t value = AddRate(GetAbil(type), static_cast<float>(rate) / 10000.0f);
  if (item.IsEmpty()) return value;

  const SEnchantInfo& enchant = item.EnchantInfo();
  const int64_t rarity = enchant.GetRarity();
  if (!enchant.IsSealMarkB() && rarity > 0 && value != 0) {
    // The signed product is divided as an unsigned number.
    const uint64_t divisor = GetEquipPos() == 6 ? 400 : 200;
    const uint64_t raised = static_cast<uint64_t>(int64_t{value} * rarity) / divisor;
    // Continuing from 1050 with rarity 10 and divisor 200, 10500 / 200 gives 52, and the added 1
    // makes 1103.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) + raised + 1));
  }
  if (g_plusLevelRate == nullptr) return value;
  const auto row = g_plusLevelRate->find(static_cast<uint8_t>(enchant.GetPlusLevel()));
  if (row == g_plusLevelRate->end()) return value;
  const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(value) * static_cast<uint32_t>(row->second));
  // A row of 1000 turns 1103 into 1103 + 110.3, cut to 1213.
  return static_cast<int32_t>(static_cast<float>(value) + static_cast<float>(product) / 10000.0f);
}

bool CItemDef::IsHugeMaxAmount() const {
  const int32_t amount = GetAbil(5014);
  return amount != 0 && static_cast<uint32_t>(amount) > kHugeAmount;
}

int32_t CItemDef::GetMaxAmount() const { return IsHugeMaxAmount() ? GetAbil(5010) : GetAbil(5014); }

int32_t CItemDef::GetEquipPos() const {
  const int32_t bits = GetAbil(5002);
  return bits == 0 ? 0 : EquipLimitToPos(bits);
}

void CItemDef::SetResOffsetFunc59000(ResOffsetFunc func) { g_resOffset59000 = func; }
void CItemDef::SetResOffsetFunc59001(ResOffsetFunc func) { g_resOffset59001 = func; }
void CItemDef::SetAddedAbilTable(const CONT_ADDED_ABIL* table) { g_addedAbil = table; }
const CItemDef::CONT_ADDED_ABIL* CItemDef::GetAddedAbilTable() { return g_addedAbil; }
void CItemDef::SetPlusLevelRateTable(const CONT_PLUS_LEVEL_RATE* table) { g_plusLevelRate = table; }

// Bit n maps to position n for bits 1 to 13 and 20 to 27. Two bits at once, such as 0x6, give 0,
// which CanEquip reads as not equippable.
int32_t EquipLimitToPos(int32_t bits) {
  switch (static_cast<uint32_t>(bits)) {
    case 0x2: return 1;
    case 0x4: return 2;
    case 0x8: return 3;
    case 0x10: return 4;
    case 0x20: return 5;
    case 0x40: return 6;
    case 0x80: return 7;
    case 0x100: return 8;
    case 0x200: return 9;
    case 0x400: return 10;
    case 0x800: return 11;
    case 0x1000: return 12;
    case 0x2000: return 13;
    case 0x100000: return 20;
    case 0x200000: return 21;
    case 0x400000: return 22;
    case 0x800000: return 23;
    case 0x1000000: return 24;
    case 0x2000000: return 25;
    case 0x4000000: return 26;
    case 0x8000000: return 27;
    default: return 0;
  }
}

NEUTRAL_HOOK(CItemDef, SetResOffsetFunc59000, [] { return g_resOffset59000 != nullptr; });
NEUTRAL_HOOK(CItemDef, SetResOffsetFunc59001, [] { return g_resOffset59001 != nullptr; });
