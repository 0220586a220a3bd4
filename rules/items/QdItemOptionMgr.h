#pragma once
// The random option table in two lookup forms: which option types an item of
// an equip position and option group may draw, with their weights, and what
// each (type, position, group) adds at each level. Draws the options of new
// items and rolls their rarity.
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/items/ItemRarity.h"
#include "rules/tables/ItemRecords.h"

class CAbilObject;
class CItemDef;
class QdBase_Item;
class SEnchantInfo;

struct tagExtraCardRate {
  int32_t iControlNo = 0;
  int32_t iCardNo[10] = {};
};

struct tagSoulRate {
  int32_t iControlNo = 0;
  int32_t iSoulType[10] = {};
  int32_t iLevelControlNo = 0;
};

// The definition tables the drawing reads; a null table is one not loaded.
struct SItemOptionTables {
  const CONT_DEF_ITEM_RARITY_GRADE* pkRarityGrade = nullptr;
  // Rarity control number to a success-rate control number.
  const std::map<int32_t, int32_t>* pkRarityControl = nullptr;
  const std::map<int32_t, tagExtraCardRate>* pkExtraCardRate = nullptr;
  const std::map<int32_t, tagSoulRate>* pkSoulRate = nullptr;
  // Ability types that options of items of type bit 32 may not add to.
  const std::set<int32_t>* pkOptionAbilExclude = nullptr;
  // Key to two success-rate control numbers.
  const std::map<int32_t, std::pair<int32_t, int32_t>>* pkTwoControlRate = nullptr;
};

class QdItemOptionMgr {
 public:
  // One row of the option table, unpacked.
  struct SOptionRow {
    int32_t iType = 0;
    int32_t iWeight = 0;
    uint32_t dwEquipLimit = 0;
    int32_t iGroup = 0;
    uint32_t dwAbilType = 0;
    int32_t iValue[31] = {};
  };
  // A raw row of the option table in its fields.
  static SOptionRow UnpackRow(const tagTblDefItemOption& raw);

  using SOptionKey = std::pair<int64_t, int64_t>;               // equip position, group
  using SOptionRowKey = std::tuple<int32_t, int32_t, int32_t>;  // type, equip position, group
  using CONT_CANDIDATE = std::map<SOptionKey, std::map<int32_t, int32_t>>;
  using CONT_OPTION_ROW = std::map<SOptionRowKey, SOptionRow>;

  virtual ~QdItemOptionMgr() = default;

  bool Build(const std::vector<tagTblDefItemOption>& rows);
  void Clear();
  void Swap(QdItemOptionMgr& other);
  void SetTables(const SItemOptionTables& tables) { m_kTables = tables; }
  const SItemOptionTables& GetTables() const { return m_kTables; }

  int32_t GetOptionValue(int32_t type, int32_t equipPos, int32_t level, int32_t group) const;
  bool ApplyOptionAbil(int32_t type, int32_t equipPos, int32_t level, int32_t group, CAbilObject* abil) const;
  bool CanHaveOption(const QdBase_Item& item) const;
  int32_t PickOption(bool type32, int32_t group, int32_t equipPos, const std::vector<int32_t>& used) const;
  int32_t RollOptionLevel(int32_t itemLevel) const;
  // The candidate level around itemLevel / 5 whose basic value is greatest.
  int32_t PickOptionLevel(int32_t equipPos, int32_t type, int32_t itemLevel) const;

  bool GenerateOptions(QdBase_Item& item, int32_t rarityControlNo) const;
  bool GenerateBasicOptions(QdBase_Item& item, int32_t itemLevel) const;
  bool GenerateExtraOptions(QdBase_Item& item) const;
  bool FillBasicOptions(QdBase_Item& item) const;
  bool RerollBasicOption(int32_t slot, QdBase_Item& item) const;
  bool RemoveBasicOption(int32_t slot, QdBase_Item& item) const;

  int32_t RollRarityByControl(int32_t rarityControlNo) const;
  bool GetOptionCountOfGrade(int32_t grade, int32_t& count) const;
  int32_t RollBonusLevel(int32_t key, int32_t level) const;

  const CONT_CANDIDATE& GetCandidates() const { return m_kCandidate; }
  // The item's rarity grade by the grade table; without one only the seal
  // marks give a grade.
  int GradeOf(const QdBase_Item& item) const;

 private:
  // Draws options into the empty basic (or extra) slots, count times.
  void DrawInto(SEnchantInfo& info, bool extra, int32_t count, bool type32, int32_t group, int32_t equipPos,
                int32_t itemLevel) const;

  CONT_CANDIDATE m_kCandidate;
  CONT_OPTION_ROW m_kOptionRow;
  SItemOptionTables m_kTables;
};
