/*
 * Turns one equip-limit bit into the text of its slot by searching a fixed table, and appends that
 * text to the caller's string.
 */
#include "client/uiscript/icon/UIEquipTypeName.h"

#include "client/script/InterfaceText.h"

namespace {

struct SEquipTypeText {
  int32_t iBit;
  int32_t iText;
  int32_t iAlternativeText;  // 0: the same wording
};

constexpr SEquipTypeText kEquipTypeTexts[] = {
    {0x2, 70001, 0},         {0x4, 70002, 0},         {0x8, 70003, 0},         {0x10, 70004, 0},
    {0x20, 70005, 0},        {0x40, 1852, 0},         {0x80, 70007, 0},        {0x8000000, 70007, 0},
    {0x100, 70008, 0},       {0x200, 70009, 0},       {0x400, 70010, 0},       {0x800, 70011, 0},
    {0x1000, 70012, 0},      {0x2000, 399906, 0},     {0x100000, 70020, 50003}, {0x200000, 70021, 0},
    {0x400000, 70022, 0},    {0x800000, 70023, 126},  {0x1000000, 70024, 70021}, {0x2000000, 70013, 129},
};

}  // namespace

void AppendEquipTypeName(int32_t bit, bool alternative, std::wstring& text) {
  for (const SEquipTypeText& kType : kEquipTypeTexts) {
    if (kType.iBit != bit) continue;
    // Bit 0x800000 gives text 126 with alternative set and 70023 without; 0x2 has 0 in the third
    // column, so both calls give 70001.
    text += TTW(alternative && kType.iAlternativeText != 0 ? kType.iAlternativeText : kType.iText);
    return;
  }
}
