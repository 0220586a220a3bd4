#pragma once
// Looks an ability up in the ten monster ability rows a table row names:
// rows in the order given, places in order within a row; the first matching
// place wins. Owns nothing.
#include <cstdint>

class SDefAbilRows {
 public:
  // rowNos: the row's ten ability-row numbers (may be null: finds nothing).
  explicit SDefAbilRows(const int32_t* rowNos);
  bool Find(uint16_t type, int32_t& value) const;

 private:
  const int32_t* m_piRowNo;
};
