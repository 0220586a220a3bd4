/*
 * Turns the ability values of an item's sources into numbers for display and sums them in a
 * record. Each AddFrom method sets the source word, gathers type and value pairs and hands them to
 * AddDisplayValue, which resolves rates through GetDisplayValue and stores the result with
 * AddTotal. Listed types go into one of sixteen totals and the others into the ability container.
 * The source word must be set before values are added, because GetDisplayValue treats some types
 * differently when it is 0.
 */
#include "client/features/tooltips/QdItemUpgradeInfo.h"

#include <cmath>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"

namespace {

// Ability type to the total (1-based) that GetValue reads for it.
constexpr std::pair<uint16_t, int> kRoutedTotals[] = {
    {7001, 7},  {7021, 8},  {7043, 9},  {7063, 10}, {7053, 11}, {7073, 12}, {7093, 5},
    {7103, 6},  {7133, 14}, {7193, 15}, {7203, 16}, {7223, 2},  {7313, 13}, {7333, 4},
};

// Ability type to the total (1-based) that AddTotal adds it to.
constexpr std::pair<uint16_t, int> kAddedTotals[] = {
    {7231, 1},  {7232, 1},  {7221, 2},  {7222, 2},  {7341, 3},  {7342, 3},  {7331, 4},  {7332, 4},
    {252, 5},   {7091, 5},  {7092, 5},  {253, 6},   {7101, 6},  {7102, 6},  {7001, 7},  {7002, 7},
    {7021, 8},  {7022, 8},  {7041, 9},  {7042, 9},  {7061, 10}, {7062, 10}, {7051, 11}, {7052, 11},
    {7071, 12}, {7072, 12}, {7311, 13}, {7312, 13}, {7313, 13}, {7131, 14}, {7132, 14}, {7133, 14},
    {7191, 15}, {7192, 15}, {7193, 15}, {7201, 16}, {7202, 16}, {7203, 16},
};

// Rates in ten-thousandths of the definition's base value of baseType.
constexpr uint16_t kDefinitionRateTypes[] = {252, 253, 255, 256, 7092, 7102, 7222, 7232, 7332, 7342};
// Rates in ten-thousandths of the unit's own ability baseType.
constexpr uint16_t kUnitRateTypes[] = {7002, 7022, 7042, 7052, 7062, 7072, 7132, 7192, 7202, 7312};
// Base option types raised once more by the upgrade formula.
constexpr uint16_t kUpgradeRateTypes[] = {7232, 7342, 7222, 7332, 252, 253};
// Base values that the definition source takes from the definition itself.
constexpr uint16_t kDefinitionBaseTypes[] = {7091, 7101, 7221, 7231, 7331, 7341};

// Taking the array by reference lets N follow from the table, so a type can be added to a table
// without changing a count.
template <size_t N>
bool IsUpgradeType(const uint16_t (&types)[N], uint16_t type) {
  for (uint16_t listed : types) {
    if (listed == type) return true;
  }
  return false;
}

int32_t WrappingAdd(int32_t a, int32_t b) {
  // The sum is made in unsigned arithmetic because signed overflow is undefined in C++. INT32_MAX
  // plus 1 wraps round to INT32_MIN.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// truncate(base x (value / 10000)) in single precision; NaN gives 0 and the
// product is held to the 32-bit range.
int32_t RateOf(int32_t base, int32_t value) {
  // Base 1200 with value 2500 gives 1200 x 0.25 = 300. A float holds 24 significant bits, so a
  // base above 16777216 may be rounded first, and a change to double could alter the displayed
  // digits.
  const float product = static_cast<float>(base) * (static_cast<float>(value) / 10000.0f);
  return std::isnan(product) ? 0 : Kt::SaturateToInt32(product);
}

}  // namespace

// The array of totals has no initialiser of its own, so Clear is what gives it defined contents.
QdItemUpgradeInfo::QdItemUpgradeInfo() { Clear(); }

// The delegated constructor runs first; the word is stored afterwards because Clear sets it to 0.
QdItemUpgradeInfo::QdItemUpgradeInfo(uint16_t sourceWord) : QdItemUpgradeInfo() { m_wSourceWord = sourceWord; }

void QdItemUpgradeInfo::Clear() {
  for (int32_t& total : m_aiTotal) total = 0;
  m_wSourceWord = 0;
  m_kAbils.ClearAbil();
  // The unit is only referred to, not owned, so dropping the pointer frees nothing.
  m_pkUnit = nullptr;
}

QdItemUpgradeInfo& QdItemUpgradeInfo::operator+=(const QdItemUpgradeInfo& other) {
  for (int i = 0; i < kTotals; ++i) m_aiTotal[i] = WrappingAdd(m_aiTotal[i], other.m_aiTotal[i]);
  m_kAbils.AddAllAbil(other.m_kAbils);
  return *this;
}

QdItemUpgradeInfo& QdItemUpgradeInfo::operator-=(const QdItemUpgradeInfo& other) {
  for (int i = 0; i < kTotals; ++i) {
    // The negation is also done unsigned, because INT32_MIN has no positive counterpart in 32
    // bits.
    m_aiTotal[i] = WrappingAdd(m_aiTotal[i], static_cast<int32_t>(0u - static_cast<uint32_t>(other.m_aiTotal[i])));
  }
  return *this;
}

QdItemUpgradeInfo QdItemUpgradeInfo::operator+(const QdItemUpgradeInfo& other) const {
  // The copy keeps the left operand's source word and unit, so the order of the operands matters
  // for the caption.
  QdItemUpgradeInfo sum(*this);
  return sum += other;
}

QdItemUpgradeInfo QdItemUpgradeInfo::operator-(const QdItemUpgradeInfo& other) const {
  QdItemUpgradeInfo difference(*this);
  // Since only totals are subtracted, adding a record and then taking it away restores the totals
  // but leaves its abilities merged in.
  return difference -= other;
}

// Totals are numbered from 1 so that 0 can mean that the type has no total, which GetValue uses
// directly as its condition.
int QdItemUpgradeInfo::RoutedTotal(uint16_t type) {
  for (const auto& [routed, total] : kRoutedTotals) {
    if (routed == type) return total;
  }
  return 0;
}

int32_t QdItemUpgradeInfo::GetValue(uint16_t type) const {
  // Reading and adding use different tables. AddTotal puts 7221 and 7222 into total 2, which is
  // read here as 7223, while asking for 7221 itself reads the container. Totals 1 and 3 have no
  // type in the reading table and are reached through GetTotal.
  if (const int total = RoutedTotal(type)) return GetTotal(total);
  // Type 7113 has no value of its own here and reads the one stored under 7111.
  return m_kAbils.GetAbil(type == 7113 ? 7111 : type);
}

bool QdItemUpgradeInfo::IsEmpty() const {
  for (int32_t total : m_aiTotal) {
    if (total != 0) return false;
  }
  // A record counts as empty only when the container is empty too; totals that cancelled out to 0
  // do not count as content.
  return m_kAbils.IsEmptyAbil();
}

int32_t QdItemUpgradeInfo::GetDisplayValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                           uint16_t baseType, uint16_t type, int32_t value) const {
  // A type in none of the tables keeps its value, apart from the sign, which is dropped at the
  // end: -50 is returned as 50.
  int32_t result = value;
  if (IsUpgradeType(kDefinitionRateTypes, type)) {
    // The rate is applied to the definition's ability baseType: with a base of 800 and a value of
    // 2500 the result is 200. Without a definition there is no base, and the result is 0.
    result = def != nullptr ? RateOf(def->GetItemAbil(static_cast<int32_t>(baseType), item), value) : 0;
  } else if (IsUpgradeType(kUnitRateTypes, type)) {
    // The base is the unit's own ability, so a caller that passes no unit gets 0 for these types.
    result = unit != nullptr ? RateOf(unit->GetAbil(baseType), value) : 0;
  } else if (IsUpgradeType(kDefinitionBaseTypes, type)) {
    // For source 0 the passed value is ignored and the ability is read again through the item. Any
    // other source keeps the value it passed.
    if (m_wSourceWord == 0) result = def != nullptr ? def->GetItemAbil(static_cast<int32_t>(type), item) : 0;
  } else if (type == 7152) {
    // Type 7152 is always suppressed, so AddDisplayValue never adds it.
    result = 0;
  }
  // The absolute value of the lowest int32 does not exist: held to the top.
  return result == INT32_MIN ? INT32_MAX : std::abs(result);
}

std::wstring QdItemUpgradeInfo::GetSourceText() const {
  if (m_wSourceWord == 0) return TTW(5992);
  constexpr std::pair<uint16_t, int32_t> kSourceTexts[] = {
      {0x1, 1872}, {0x2, 1434}, {0x4, 790104}, {0x400, 5997}, {0x8, 1860}, {0x10, 70025}, {0x20, 5054}, {0x800, 3001},
  };
  // The order of the table decides, not the size of the bit: 0x408 gives text 5997, since 0x400
  // stands before 0x8. A word with no listed bit falls through to text 5050.
  for (const auto& [bit, text] : kSourceTexts) {
    if ((m_wSourceWord & bit) != 0) return TTW(text);
  }
  return TTW(5050);
}

int32_t QdItemUpgradeInfo::GetTotal(int number) const {
  return number >= 1 && number <= kTotals ? m_aiTotal[number - 1] : 0;
}

void QdItemUpgradeInfo::SetTotal(int number, int32_t value) {
  if (number >= 1 && number <= kTotals) m_aiTotal[number - 1] = value;
}

void QdItemUpgradeInfo::AddTotal(uint16_t type, int32_t value) {
  // A type appears once in the table, so the search ends at the first match. For example, 252,
  // 7091 and 7092 all add to total 5, and nothing goes into the container for them.
  for (const auto& [routed, total] : kAddedTotals) {
    if (routed != type) continue;
    m_aiTotal[total - 1] = WrappingAdd(m_aiTotal[total - 1], value);
    return;
  }
  m_kAbils.AddAbil(type, value);
}

bool QdItemUpgradeInfo::AddDisplayValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                        uint16_t baseType, uint16_t type, int32_t value) {
  const int32_t shown = GetDisplayValue(unit, item, def, baseType, type, value);
  if (shown == 0) return false;
  // Stored under baseType, not under type: once a rate has been turned into an amount, it belongs
  // with the plain values of its base ability.
  AddTotal(baseType, shown);
  return true;
}

bool QdItemUpgradeInfo::AddAbilObject(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                      const CAbilObject& abils) {
  bool added = false;
  SAbilIterator it;
  abils.FirstAbil(&it);
  while (abils.NextAbil(&it)) {
    // The |= operator does not short-circuit, so the remaining abilities are still added after the
    // first success.
    added |= AddDisplayValue(unit, item, def, GetBasicAbilType(it.wType), it.wType, it.iValue);
  }
  return added;
}

void QdItemUpgradeInfo::AddFromDef(const CUnit* unit, const QdBase_Item& item, const CItemDef* def) {
  if (def == nullptr) return;
  // Must come before the abilities are added: with another word, GetDisplayValue would not read
  // the base types from the definition.
  m_wSourceWord = 0;
  AddAbilObject(unit, item, def, *def);
}

void QdItemUpgradeInfo::AddFromEnchant(const QdBase_Item& item, const CItemDef* def, const SEnchantInfo& enchant,
                                       uint32_t plusLevel) {
  constexpr uint16_t kPlusLevelSource = 0x1;
  constexpr int32_t kCompanionEnchantKinds = 10000;
  if (def == nullptr) return;
  // Set before the lookups, so the record names its source even when no enchant definition is
  // found and nothing is added.
  m_wSourceWord = kPlusLevelSource;
  tagItemEnchantKey key;
  // Items with either limit bit use a separate range of kinds: enchant type 3 becomes 10003 for
  // them.
  key.type = static_cast<int32_t>(enchant.GetEnchantType()) + (def->HasLimitBits4Or8() ? kCompanionEnchantKinds : 0);
  // The key holds the level in 8 bits. Without this test, level 256 would wrap to 0 and look up
  // the wrong entry.
  if (plusLevel > UINT8_MAX) return;
  key.level = static_cast<uint8_t>(plusLevel);
  const CItemEnchantDef* level = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemEnchantDefMgr().GetDef(key);
  if (level == nullptr) return;
  CAbilObject abils;
  abils.AddAllAbil(*level);
  // No unit is passed, so rates based on a unit's abilities give 0 and are not added from this
  // source.
  if (AddAbilObject(nullptr, item, def, abils)) m_wSourceWord |= kPlusLevelSource;
}

void QdItemUpgradeInfo::AddFromBaseOption(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                          const SEnchantInfo& enchant) {
  constexpr uint16_t kBaseOptionSource = 0x2;
  if (def == nullptr) return;
  m_wSourceWord = kBaseOptionSource;
  // One key, made from the definition and the amplify level, serves all four slots.
  const SAmplifyKey key = AmplifyKeyOf(*def, static_cast<int32_t>(enchant.GetAmplifyLevel()));
  const auto [category, level, amplifyLevel] = key;
  bool added = false;
  for (int slot = 1; slot <= 4; ++slot) {
    OptionEntries entries;
    CollectOptionEntries(static_cast<int32_t>(enchant.GetOptionType(slot)), def->GetEquipPos(),
                         static_cast<int32_t>(enchant.GetOptionLevel(slot)), entries, key);
    // The pair is taken by copy because value may be changed below before it is added.
    for (auto [type, value] : entries) {
      if (IsUpgradeType(kUpgradeRateTypes, type)) {
        const int32_t rate = GetAmplifyRate(type, category, level, amplifyLevel);
        // The amplify rate is applied to the option's value first, and AddDisplayValue then
        // resolves the result against its base. Value 500 at rate 15000 becomes 750. A rate of 0
        // leaves the value as it is instead of wiping it out.
        if (rate != 0) value = RateOf(value, rate);
      }
      added |= AddDisplayValue(unit, item, def, GetBasicAbilType(type), type, value);
    }
  }
  if (added) m_wSourceWord |= kBaseOptionSource;
}

void QdItemUpgradeInfo::AddFromRarityOption(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                            const SEnchantInfo& enchant) {
  constexpr uint16_t kRarityOptionSource = 0x10;
  constexpr int kSealedGrade = -2;
  if (def == nullptr) return;
  m_wSourceWord = kRarityOptionSource;
  // Returns after the source word is set, so a sealed item's record still carries its caption but
  // holds no new values.
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item) == kSealedGrade) return;
  bool added = false;
  for (int slot = 1; slot <= 4; ++slot) {
    OptionEntries entries;
    // Rarity options are collected with an all-zero amplify key and skip the rate step of
    // AddFromBaseOption, so the item's amplify level does not change them.
    CollectOptionEntries(static_cast<int32_t>(enchant.GetExtraOptionType(slot)), def->GetEquipPos(),
                         static_cast<int32_t>(enchant.GetExtraOptionLevel(slot)), entries, SAmplifyKey(0, 0, 0),
                         def->GetAbil1100());
    for (const auto& [type, value] : entries) {
      added |= AddDisplayValue(unit, item, def, GetBasicAbilType(type), type, value);
    }
  }
  if (added) m_wSourceWord |= kRarityOptionSource;
}
