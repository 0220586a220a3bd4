#include "client/features/tooltips/AbilityTexts.h"

#include "client/script/InterfaceText.h"
#include "rules/tables/DefString.h"

namespace {

bool IsIn(uint16_t type, uint16_t low, uint16_t high) { return type >= low && type <= high; }

// The tens decade of 30011..30085 whose levels 1..5 are element options.
bool IsElementLevelType(uint16_t type) {
  const int level = type % 10;
  const int decade = type / 10;
  return level >= 1 && level <= 5 && decade >= 3001 && decade <= 3008;
}

// 30180/30181 up to 30250/30251 in steps of ten.
bool IsPairedElementType(uint16_t type) {
  return IsIn(type, 30180, 30251) && type % 10 <= 1;
}

}  // namespace

bool IsElementRateType(uint16_t type) {
  const int decade = type / 10;
  if (IsElementLevelType(type)) return decade != 3001 && decade != 3005;
  return IsPairedElementType(type) && decade != 3018 && decade != 3022;
}

bool AppendAbilName(uint16_t type, std::wstring& out) {
  const wchar_t* name = nullptr;
  if (!GetAbilName(type, name)) return false;
  out += name;
  return true;
}

bool AppendAbilLabel(uint16_t type, std::wstring& out) {
  switch (type) {
    case 7231:
      out += TTW(5003);
      return false;
    case 7341:
      out += TTW(5004);
      return false;
    case 7431:
      out += TTW(5203);
      return true;
    default:
      return AppendAbilName(type, out);
  }
}

bool IsOptionAbilType(uint16_t type) {
  if (IsIn(type, 3900, 3999) || IsIn(type, 7000, 10000) || IsIn(type, 4500, 4504) || IsIn(type, 4510, 4514) ||
      IsIn(type, 13001, 13010)) {
    return true;
  }
  switch (type) {
    case 4060:
    case 4061:
    case 10101:
    case 10103:
    case 10105:
    case 10107:
    case 11001:
      return true;
    default:
      return false;
  }
}

void AppendOptionGroupName(uint16_t type, std::wstring& out) {
  if (IsElementLevelType(type)) out += TTW(792021 + type % 10 - 1);
  if (IsPairedElementType(type)) out += TTW(792031 + type % 10);
}

bool FindSlotValue(const SlotTable* table, int32_t type, int32_t& out) {
  out = 0;
  if (table == nullptr) return false;
  for (const SlotTableRow& row : *table) {
    for (int slot = 0; slot < 10; ++slot) {
      if (row.types[slot] != type) continue;
      out = row.values[slot];
      return true;
    }
  }
  return false;
}
