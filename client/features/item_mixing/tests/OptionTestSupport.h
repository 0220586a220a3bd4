#pragma once
// Option texts for tests: the player the texts are written for, an option
// row of worn bit 6 with its values by level, and a named ability; the
// world of one option kind (grade 0 up to rarity 99) put in and taken out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/ItemRarity.h"
#include "rules/tables/ItemRecords.h"

namespace optiontest {

class PlayerServices : public QdUIScriptServices {
 public:
  explicit PlayerServices(CUnit& kUnit) : m_kUnit(kUnit) {}
  CUnit* PlayerUnit() override { return &m_kUnit; }

 private:
  CUnit& m_kUnit;
};

tagTblDefItemOption OptionRow(int32_t iKind, uint16_t usAbil, std::vector<int32_t> kValues);
// The ability's name through its definition string.
void NameAbility(uint16_t usAbil, int32_t iNameNo, const std::string& kName);

// Option kind 5 gives ability 3150 ("Power") at the values by level; the
// sign texts 1548 and 1554 are "<" and ">".
class OptionWorld {
 public:
  static constexpr int32_t kKind = 5;
  static constexpr uint16_t kPower = 3150;

  void Install(CUnit& kPlayer, QdTextLookup& kTexts, const std::vector<int32_t>& kValues);
  void Remove();

 private:
  CONT_DEF_ITEM_RARITY_GRADE m_kGrades;
  std::unique_ptr<PlayerServices> m_spServices;
};

}  // namespace optiontest
