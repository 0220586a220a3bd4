#pragma once
// The static description of one item number: name and resource numbers, type
// mask, limits and abilities, with the rules every item operation asks.
#include <cstdint>
#include <map>
#include <set>

#include "rules/tables/TableMap.h"
#include "rules/units/CAbilObject.h"

class QdBase_Item;
struct tagTblDefItemAbil;

class CItemDef : public CAbilObject {
 public:
  // Takes the item's ability 5005, gives an offset to the resource number.
  using ResOffsetFunc = int32_t (*)(int32_t);
  // Rows in the item-ability row form, by added-ability number.
  using CONT_ADDED_ABIL = std::map<int32_t, tagTblDefItemAbil>;
  // Plus level to a rate in 1/10000.
  using CONT_PLUS_LEVEL_RATE = TableMap<uint8_t, int32_t>;

  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;

  virtual int32_t GetResNo() const;
  virtual void SetItemNo(int32_t itemNo) { m_iItemNo = itemNo; }
  virtual const int32_t& GetItemNo() const { return m_iItemNo; }
  virtual void SetNameNo(int32_t nameNo) { m_iNameNo = nameNo; }
  virtual const int32_t& GetNameNo() const { return m_iNameNo; }
  void SetResNo(int32_t resNo) { m_iResNo = resNo; }

  // The ability's value for one item: rates, rarity and plus level applied.
  int32_t GetItemAbil(uint16_t& type, const QdBase_Item& item) const;
  int32_t GetItemAbil(int32_t type, const QdBase_Item& item) const;

  bool IsHugeMaxAmount() const;
  int32_t GetMaxAmount() const;
  int32_t GetPrimaryInvType() const { return GetAbil(5015); }
  bool IsType(int32_t mask) const { return (GetAbil(2022) & mask) != 0; }
  bool HasTypeBit4() const { return IsType(4); }
  bool CanEquip() const { return IsType(2) && GetEquipPos() != 0; }
  bool HasLimitBits4Or8() const { return (GetAbil(5005) & 0xC) != 0; }
  int32_t GetEquipPos() const;
  int32_t GetAbil1100() const { return GetAbil(1100); }
  void AddDropGround(int32_t ground) { m_kDropGround.insert(ground); }
  const std::set<int32_t>& GetDropGround() const { return m_kDropGround; }
  // The maps an item is found on are its drop grounds.
  const std::set<int32_t>& GetMapNoList() const { return m_kDropGround; }

  // The price the repair and sell formulas start from.
  int32_t GetPrice() const { return m_iPrice; }

  // Filled by the build from the item row.
  void SetRowValues(int32_t column18, int32_t price) {
    m_iColumn18 = column18;
    m_iPrice = price;
  }
  void SetTypeMask(int16_t mask) { m_sTypeMask = mask; }
  void SetAbil5009(int32_t value) { m_iAbil5009 = value; }
  void SetAbil5005(uint8_t value) { m_byAbil5005 = value; }
  void SetLevelLimit(int16_t level) { m_sLevelLimit = level; }
  void SetLimitMask(int64_t mask) { m_i64LimitMask = mask; }
  void SetSecondMask(int64_t mask) { m_i64SecondMask = mask; }
  void SetCustomFields(int32_t a5027, int32_t a5028, int32_t a5029, int32_t a5042) {
    m_iAbil5027 = a5027;
    m_iAbil5028 = a5028;
    m_iAbil5029 = a5029;
    m_iAbil5042 = a5042;
  }

  // Program-wide, installed once at start-up; null means none.
  static void SetResOffsetFunc59000(ResOffsetFunc func);
  static void SetResOffsetFunc59001(ResOffsetFunc func);
  static void SetAddedAbilTable(const CONT_ADDED_ABIL* table);
  static const CONT_ADDED_ABIL* GetAddedAbilTable();
  static void SetPlusLevelRateTable(const CONT_PLUS_LEVEL_RATE* table);

 private:
  int32_t GetAddedAbil50790() const;

  int32_t m_iColumn18 = 0;
  int32_t m_iPrice = 0;
  int32_t m_iItemNo = 0;
  int32_t m_iNameNo = 0;
  int16_t m_sTypeMask = 0;
  int32_t m_iAbil5009 = 0;
  uint8_t m_byAbil5005 = 0;
  int16_t m_sLevelLimit = 0;
  int64_t m_i64LimitMask = 0;
  int64_t m_i64SecondMask = 0;
  int32_t m_iResNo = 0;
  int32_t m_iAbil5027 = 0;
  int32_t m_iAbil5028 = 0;
  int32_t m_iAbil5029 = 0;
  int32_t m_iAbil5042 = 0;
  std::set<int32_t> m_kDropGround;
};

// The equip position of exactly one equip-limit bit; 0 for anything else.
int32_t EquipLimitToPos(int32_t bits);
