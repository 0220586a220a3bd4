#pragma once
// What one source of an item (its definition, plus level, options, inserted
// items, rarity options or set) adds to the item's abilities: sixteen
// totals of routed ability families, and every other ability summed by type.
#include <cstdint>
#include <set>
#include <string>

#include "rules/units/CAbilObject.h"

class CItemDef;
class CUnit;
class QdBase_Item;
class SEnchantInfo;

class QdItemUpgradeInfo {
 public:
  static constexpr int kTotals = 16;

  QdItemUpgradeInfo();
  explicit QdItemUpgradeInfo(uint16_t sourceWord);
  QdItemUpgradeInfo(const QdItemUpgradeInfo& other) = default;
  QdItemUpgradeInfo& operator=(const QdItemUpgradeInfo& other) = default;
  virtual ~QdItemUpgradeInfo() = default;

  void Clear();
  // Adds the totals and merges the other's abilities; source and unit stay.
  QdItemUpgradeInfo& operator+=(const QdItemUpgradeInfo& other);
  // Subtracts the totals only: the abilities, source and unit stay.
  QdItemUpgradeInfo& operator-=(const QdItemUpgradeInfo& other);
  QdItemUpgradeInfo operator+(const QdItemUpgradeInfo& other) const;
  QdItemUpgradeInfo operator-(const QdItemUpgradeInfo& other) const;

  // The total an ability type is routed to, else that type's ability.
  int32_t GetValue(uint16_t type) const;
  bool IsEmpty() const;
  // The number the record adds for one ability value (never negative).
  int32_t GetDisplayValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, uint16_t baseType,
                          uint16_t type, int32_t value) const;
  // The caption of the source: the first known bit of the source word.
  std::wstring GetSourceText() const;

  // Adds to the total the type is routed to, else to that type's ability.
  void AddTotal(uint16_t type, int32_t value);
  // False, nothing added, when the shown value is 0.
  bool AddDisplayValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, uint16_t baseType,
                       uint16_t type, int32_t value);
  // True when any ability of the container added something.
  bool AddAbilObject(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, const CAbilObject& abils);
  // The definition's own abilities, as source 0; nothing without one.
  void AddFromDef(const CUnit* unit, const QdBase_Item& item, const CItemDef* def);
  // What the plus level adds, by the enchant definition of the block's
  // enchant kind (companion items have their own kinds) at that level, as
  // source 1.
  void AddFromEnchant(const QdBase_Item& item, const CItemDef* def, const SEnchantInfo& enchant, uint32_t plusLevel);
  // The four base option slots of the block, amplified, as source 2.
  void AddFromBaseOption(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, const SEnchantInfo& enchant);
  // The four rarity option slots, as source 0x10; nothing for a sealed item.
  void AddFromRarityOption(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                           const SEnchantInfo& enchant);
  // The option rows of the cards in the block's made sockets, as source 4;
  // nothing for an item that takes no sockets.
  void AddFromSocket(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, const SEnchantInfo& enchant);
  // What the item's set grants for the pieces the local player wears, as
  // source 8; a set already in seenSets adds nothing (seenSets may be null).
  void AddFromItemSet(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, std::set<int32_t>* seenSets);
  // One value by its normalised type; false when nothing was added.
  bool AddAbilValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, uint16_t type, int32_t value);

  // Weapons, and companion items with an attack base ability, show the two
  // attack pairs; other items the two defence values.
  static bool UsesAttackPairs(const CItemDef& def);
  // The first (or second) attack or defence line, coloured unless only the
  // definition was counted.
  void AppendUpgradeLine(std::wstring& text, const CItemDef& def, bool first) const;
  // The first (or second) value pair of weapons and companion items, else
  // the first (or second) defence value, after the source's name and ":  "
  // and followed by a line break when named; false, nothing appended, when
  // the record is empty or the values are 0.
  bool AppendSourceLine(std::wstring& text, const CItemDef& def, bool first, bool withName) const;
  // How that line's upper value stands against the equipped item's:
  // higher, lower or equal, each marked in its own colour.
  void AppendCompareSuffix(std::wstring& text, const CItemDef& def, bool first,
                           const QdItemUpgradeInfo& equipped) const;
  // The item's first (or second) line per source, named, in the order
  // definition, plus level, base options, inserted items, rarity options,
  // item set; the number of lines the sources after the definition gave.
  static int32_t AppendSourceLines(const CUnit* unit, std::wstring& text, const QdBase_Item& item,
                                   const CItemDef* def, bool first);

  // One line of an ability breakdown: the source's name, the ability's
  // name, ":  " and the value; false, nothing appended, when the value is 0
  // or the type has no line. Rates that combine two abilities and element
  // values read from the owner unit are written back into the container.
  bool AppendAbilTotalLine(std::wstring& text, uint16_t type);
  // The element values (attack 30011-30015, resistance 30051-30055) that
  // the definition source reads from its owner unit.
  static bool IsElementValueType(uint16_t type);

  uint16_t GetSourceWord() const { return m_wSourceWord; }
  void SetSourceWord(uint16_t value) { m_wSourceWord = value; }
  const CUnit* GetUnit() const { return m_pkUnit; }
  void SetUnit(const CUnit* unit) { m_pkUnit = unit; }
  // Totals 1 to 16; another number reads 0 and is not written.
  int32_t GetTotal(int number) const;
  void SetTotal(int number, int32_t value);
  CAbilObject& Abils() { return m_kAbils; }
  const CAbilObject& Abils() const { return m_kAbils; }

 private:
  // The total (1 to 16) a shown ability type reads, 0 for none.
  static int RoutedTotal(uint16_t type);

  int32_t m_aiTotal[kTotals];
  uint16_t m_wSourceWord = 0;
  CAbilObject m_kAbils;
  const CUnit* m_pkUnit = nullptr;
};
