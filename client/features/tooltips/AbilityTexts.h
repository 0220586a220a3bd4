#pragma once
// Names and small lookups around the ability lines of item tooltips.
#include <cstdint>
#include <string>
#include <vector>

// One row shared by the set, card and option tables: a key (or piece
// count), a field, then ten ability types and their ten values; type 0
// marks an empty slot.
struct SlotTableRow {
  int32_t key = 0;
  int32_t field = 0;
  int32_t types[10] = {};
  int32_t values[10] = {};
};
using SlotTable = std::vector<SlotTableRow>;

// False, nothing appended, when the type has no name.
bool AppendAbilName(uint16_t type, std::wstring& out);
// The label of an ability: 7231, 7341 and 7431 have their own texts (the
// first two answer false), any other type its name.
bool AppendAbilLabel(uint16_t type, std::wstring& out);
bool IsOptionAbilType(uint16_t type);
// The element option types whose values are rates in hundredths of a per
// cent: levels 1..5 of 30020, 30030, 30040, 30060, 30070 and 30080, and the
// pairs of 30190 to 30250 but 30220.
bool IsElementRateType(uint16_t type);
// The text number of an element option type's level caption, 0 for other
// types.
int32_t OptionGroupCaption(uint16_t type);
// The level caption of an element option type; nothing for other types.
void AppendOptionGroupName(uint16_t type, std::wstring& out);
// The value of the first slot of that type, rows and slots in order; 0 and
// false without one or without a table.
bool FindSlotValue(const SlotTable* table, int32_t type, int32_t& out);
// The name of one equip-position bit; alternative names for items of kind
// 82 (alternative set); nothing for any other value.
void AppendEquipPosName(int32_t position, bool alternative, std::wstring& out);
// The names of every position bit of an equip limit, joined by "/".
void AppendEquipPosNames(int32_t positions, std::wstring& out);
