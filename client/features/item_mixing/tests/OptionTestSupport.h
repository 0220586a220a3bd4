#pragma once
// Option texts for tests: the player the texts are written for, an option
// row of worn bit 6 with its values by level, and a named ability.
#include <cstdint>
#include <string>
#include <vector>

#include "client/uiscript/QdUIScriptServices.h"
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

}  // namespace optiontest
