/*
 * Finds rows in two option tables and passes their ability type and value to MakeAbilString, which
 * appends the line to out. One function searches the item option table by type, equip limit and
 * group; the other goes straight to a row by its key.
 */
#include "client/features/tooltips/OptionRowText.h"

#include <cstdint>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilityString.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdItemOptionMgr.h"
#include "rules/tables/CTableDataManager.h"

void MakeOptionRowText(const QdBase_Item& item, const CItemDef* def, int32_t optionType, int32_t index,
                       std::wstring& out) {
  if (def == nullptr) return;
  const auto equipLimit = static_cast<uint32_t>(def->GetAbil(5002));
  const int32_t group = def->GetAbil(1100);
  for (const tagTblDefItemOption& raw : Kt::TSingleton<CTableDataManager>::Instance().Table<63>()) {
    const QdItemOptionMgr::SOptionRow row = QdItemOptionMgr::UnpackRow(raw);
    // The equip limits are bit masks, and one shared bit is enough to fit. An item whose ability
    // 5002 is 0 therefore fits no row.
    if (row.iType != optionType || (row.dwEquipLimit & equipLimit) == 0 || row.iGroup != group) continue;
    // The type is checked before the cast to 16 bits, since 65537 would otherwise pass as type 1.
    if (index >= 0 && index < static_cast<int32_t>(std::size(row.iValue)) && row.dwAbilType <= UINT16_MAX) {
      MakeAbilString(item, def, static_cast<uint16_t>(row.dwAbilType), row.iValue[index], out, nullptr, nullptr, false, true,
                     0, true, true, true);
    }
    // The search ends at the first fitting row even when the index lies outside it; later rows are
    // not tried.
    return;
  }
}

void MakeOptionTableText(const QdBase_Item& item, const CItemDef* def, int32_t rowKey, std::wstring& out, bool colour,
                         bool noMarker) {
  const CItemDef::CONT_ADDED_ABIL* rows = CItemDef::GetAddedAbilTable();
  if (rows == nullptr) return;
  const auto row = rows->find(rowKey);
  if (row == rows->end()) return;
  for (size_t slot = 0; slot < std::size(row->second.abilType); ++slot) {
    const int32_t type = row->second.abilType[slot];
    // Empty slots and types that do not fit 16 bits are passed over, and the slots after them are
    // still read.
    if (type <= 0 || type > UINT16_MAX) continue;
    MakeAbilString(item, def, static_cast<uint16_t>(type), row->second.abilValue[slot], out, nullptr, nullptr, false,
                   true, 0, true, colour, noMarker);
  }
}
