/*
 * Finds the text number of an equip-limit bit, taken as unsigned, in a constant table and appends
 * the text it names.
 */
#include "client/uiscript/icon/UIEquipTypeNames.h"

#include "client/script/InterfaceText.h"

namespace {

// A slot's text number and its second name's (0: the same).
struct SEquipTypeName {
  uint32_t bit;
  int32_t textNo;
  int32_t alternativeNo;
};

constexpr SEquipTypeName kEquipTypeNames[] = {
    {0x2, 70001, 0},          {0x4, 70002, 0},         {0x8, 70003, 0},          {0x10, 70004, 0},
    {0x20, 70005, 0},         {0x40, 1852, 0},         {0x80, 70007, 0},         {0x8000000, 70007, 0},
    {0x100, 70008, 0},        {0x200, 70009, 0},       {0x400, 70010, 0},        {0x800, 70011, 0},
    {0x1000, 70012, 0},       {0x2000, 399906, 0},     {0x100000, 70020, 50003}, {0x200000, 70021, 0},
    {0x400000, 70022, 0},     {0x800000, 70023, 126},  {0x1000000, 70024, 70021}, {0x2000000, 70013, 129},
};

}  // namespace

void AppendEquipTypeName(uint32_t bit, bool alternative, std::wstring& text) {
  for (const SEquipTypeName& name : kEquipTypeNames) {
    // Equality, not a mask test, is what turns combined bits away: 0x6 equals neither 0x2 nor 0x4,
    // so the loop ends with the text unchanged.
    if (name.bit != bit) continue;
    text += TTW(alternative && name.alternativeNo != 0 ? name.alternativeNo : name.textNo);
    return;
  }
}
