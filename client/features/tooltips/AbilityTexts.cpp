/*
 * Sorts ability type numbers into groups by range and decimal digits, and appends matching
 * interface texts to a caller's string. Two private tests, for the element levels and for the
 * element pairs, serve both the rate question and the caption lookup, so a change to either shifts
 * both answers. Nothing here keeps state between calls.
 */
#include "client/features/tooltips/AbilityTexts.h"

#include "client/script/InterfaceText.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "rules/tables/DefString.h"

namespace {

bool IsInRange(uint16_t type, uint16_t low, uint16_t high) { return type >= low && type <= high; }

// The tens decade of 30011..30085 whose levels 1..5 are element options.
bool IsElementLevelType(uint16_t type) {
  // 30043 splits into level 3 and decade 3004 and passes; 30046 fails on its level, 30093 on its
  // decade.
  const int level = type % 10;
  const int decade = type / 10;
  return level >= 1 && level <= 5 && decade >= 3001 && decade <= 3008;
}

// 30180/30181 up to 30250/30251 in steps of ten.
bool IsPairedElementType(uint16_t type) {
  return IsInRange(type, 30180, 30251) && type % 10 <= 1;
}

}  // namespace

bool IsElementRateType(uint16_t type) {
  const int decade = type / 10;
  // The level decades are settled here and never reach the pair test: 30023 is a rate, while 30013
  // and 30053 are not, though they still have captions.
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
    // False here comes with text already appended, so a caller can't take it to mean that out is
    // unchanged.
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
  if (IsInRange(type, 3900, 3999) || IsInRange(type, 7000, 10000) || IsInRange(type, 4500, 4504) || IsInRange(type, 4510, 4514) ||
      IsInRange(type, 13001, 13010)) {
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

int32_t OptionGroupCaption(uint16_t type) {
  // Levels 1 to 5 map to consecutive texts: 30043 gives 792021 + 3 - 1 = 792023. For the pairs
  // below, 30191 gives 792032.
  if (IsElementLevelType(type)) return 792021 + type % 10 - 1;
  if (IsPairedElementType(type)) return 792031 + type % 10;
  return 0;
}

void AppendOptionGroupName(uint16_t type, std::wstring& out) {
  const int32_t caption = OptionGroupCaption(type);
  if (caption != 0) out += TTW(caption);
}

bool FindSlotValue(const SlotTable* table, int32_t type, int32_t& out) {
  out = 0;
  if (table == nullptr) return false;
  for (const SlotTableRow& row : *table) {
    for (int slot = 0; slot < 10; ++slot) {
      // The type sought must not be 0, since that would match the first empty slot and answer
      // true.
      if (row.types[slot] != type) continue;
      out = row.values[slot];
      return true;
    }
  }
  return false;
}

void AppendEquipPosName(int32_t position, bool alternative, std::wstring& out) {
  struct PositionName {
    int32_t bit;
    int32_t text;
    int32_t alternativeText;
  };
  static constexpr PositionName kNames[] = {
      {0x2, 70001, 70001},         {0x4, 70002, 70002},         {0x8, 70003, 70003},
      {0x10, 70004, 70004},        {0x20, 70005, 70005},        {0x40, 1852, 1852},
      {0x80, 70007, 70007},        {0x8000000, 70007, 70007},   {0x100, 70008, 70008},
      {0x200, 70009, 70009},       {0x400, 70010, 70010},       {0x800, 70011, 70011},
      {0x1000, 70012, 70012},      {0x2000, 399906, 399906},    {0x100000, 70020, 50003},
      {0x200000, 70021, 70021},    {0x400000, 70022, 70022},    {0x800000, 70023, 126},
      {0x1000000, 70024, 70021},   {0x2000000, 70013, 129},
  };
  for (const PositionName& name : kNames) {
    // An exact comparison, not a bit test: 0x6 finds no row although 0x2 and 0x4 each have one.
    if (name.bit != position) continue;
    out += TTW(alternative ? name.alternativeText : name.text);
    return;
  }
}

void AppendEquipPosNames(int32_t positions, std::wstring& out) {
  MakeEquipLimitText(static_cast<uint32_t>(positions), out);
}
