/*
 * Writes what an item's set grants and, on request, which of its pieces are worn. Both entry
 * points first let FindSetView gather everything into one SetView, and write nothing when it
 * fails. AppendSetAbils then walks the ability rows and gives each used slot to AppendSetAbil,
 * which starts or continues a line by looking at the end of the text written so far. Rows that
 * share a piece count must therefore be adjacent in the table, and nothing may be appended between
 * two abilities.
 */
#include "client/features/tooltips/SetItemText.h"

#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIEquipViews.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace {

// Used both for the piece places of a set's row and for the ability slots of an option row; each
// of those arrays is read up to this index.
constexpr int kSetPieceSlots = 10;

// What both set texts read: the set's table row and definition, the
// player and what it wears, and the set's ability rows by pieces needed.
struct SetView {
  // The row and the definition belong to the tables; the view only points at them.
  const tagTblDefItemSet* row = nullptr;
  const CItemSetDef* set = nullptr;
  CUnit* player = nullptr;
  CONT_EQUIP_ITEM worn;
  SlotTable abilRows;
};

// The rows are packed; the fields are read by copy.
template <typename T>
T ReadAt(const uint8_t* bytes, int index) {
  T value{};
  std::memcpy(&value, bytes + index * sizeof(T), sizeof(T));
  return value;
}

SlotTable AbilRowsOf(int32_t optionAbilNo) {
  SlotTable rows;
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<64>();
  const auto found = table.find(tagTBL_KEY<int>(optionAbilNo));
  // A missing option row gives an empty table, so the set is still described, but without
  // abilities.
  if (found == table.end()) return rows;
  for (const tagTBL_DEF_ITEM_OPTION_ABILElem& element : found->second.f2) {
    SlotTableRow& row = rows.emplace_back();
    row.key = element.m0[0];
    row.field = element.m0[1];
    for (int slot = 0; slot < kSetPieceSlots; ++slot) {
      row.types[slot] = ReadAt<int32_t>(element.m8, slot);
      row.values[slot] = ReadAt<int32_t>(element.m48, slot);
    }
  }
  return rows;
}

bool FindSetView(const QdBase_Item& item, bool useInspected, SetView& view) {
  const CItemSetDefMgr& sets = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr();
  const int32_t setNo = sets.GetItemSetNo(item.ItemNo());
  if (setNo == 0) return false;
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<82>();
  const auto found = table.find(tagTBL_KEY<int>(setNo));
  view.set = sets.GetDef(setNo);
  if (found == table.end() || view.set == nullptr) return false;
  view.row = &found->second;
  view.player = UIScriptServices().PlayerUnit();
  // For the viewed character the result is not checked: a failed collection still yields a view.
  // For the local player it ends the text.
  if (useInspected) {
    CollectWornItems(UIEquipViews::OtherViewInventory(), view.worn);
  } else if (!CollectWornItems(view.player, view.worn)) {
    return false;
  }
  view.abilRows = AbilRowsOf(ReadAt<int32_t>(view.row->m8, 0));
  return true;
}

// The ability of one slot, behind what marks its need count: a count not
// yet seen starts a line with the count, one seen before joins the line.
void AppendSetAbil(const SetView& view, const QdBase_Item& bare, const CItemDef& def, const SlotTableRow& row,
                   int slot, bool newCount, int32_t worn, bool colour, std::wstring& out) {
  // With 3 pieces worn, a row that needs 4 is inactive and one that needs 3 is active.
  const bool inactive = worn < row.key;
  if (inactive && colour) out += TTW(40061);
  if (!newCount) {
    // The previous ability's newline is replaced to join the two: "A" and "B" of one count come
    // out as "A, B" on a single line. If the text ends otherwise, nothing is inserted.
    if (!out.empty() && out.back() == L'\n') {
      out.back() = L',';
      out += L" ";
    }
  } else {
    if (!inactive && colour) out += TTW(40011);
    // A set of one member shows no count.
    if (view.set->GetMembers().size() > 1) out += std::to_wstring(row.key) + TTW(40067);
  }
  const int32_t type = row.types[slot];
  const int32_t value = row.values[slot];
  // In this range a positive value is first tried as a skill, and the newline follows only when
  // that wrote something.
  if (type >= 2051 && type <= 2060 && value > 0 && AppendSkillWithLevel(value, colour, out)) out += L"\n";
  MakeAbilString(bare, &def, static_cast<uint16_t>(type), value, out, &view.abilRows, nullptr, false, true, 0, true, colour,
                 inactive);
}

void AppendSetAbils(const SetView& view, const QdBase_Item& item, const CItemDef& def, std::wstring& out,
                    bool colour) {
  bool complete = false;
  const int32_t worn = view.set->CountEquipped(view.worn, view.player, complete);
  // The copy without enchants keeps the item's own upgrades out of the call that formats the set's
  // abilities.
  QdBase_Item bare = item;
  bare.SetEnchantInfo(SEnchantInfo());
  bool shownAny = false;
  int32_t shownNeed = 0;
  for (const SlotTableRow& row : view.abilRows) {
    for (int slot = 0; slot < kSetPieceSlots; ++slot) {
      if (row.types[slot] == 0) continue;
      // Only the row before is compared: needs of 2, 2, 4 make two groups, while 2, 4, 2 would
      // make three. shownAny is needed because a first row with need 0 would equal the initial
      // shownNeed.
      const bool newCount = !shownAny || row.key != shownNeed;
      AppendSetAbil(view, bare, def, row, slot, newCount, worn, colour, out);
      shownAny = true;
      shownNeed = row.key;
    }
  }
}

}  // namespace

void MakeSetAbilText(const QdBase_Item& item, const CItemDef& def, bool useInspected, std::wstring& out, bool colour) {
  SetView view;
  if (FindSetView(item, useInspected, view)) AppendSetAbils(view, item, def, out, colour);
}

void AppendSetItemText(const QdBase_Item& item, const CItemDef& def, bool useInspected, std::wstring& out,
                       bool showPieces) {
  SetView view;
  if (!FindSetView(item, useInspected, view)) return;
  std::wstring pieces;
  int32_t worn = 0;
  int32_t count = 0;
  for (int place = 0; place < kSetPieceSlots; ++place) {
    const int32_t itemNo = ReadAt<int32_t>(view.row->m16, place);
    // An unused place is skipped and does not raise the total, so a set of five pieces reads out
    // of 5, not out of 10.
    if (itemNo == 0) continue;
    ++count;
    const auto piece = view.worn.find(itemNo);
    if (piece == view.worn.end()) {
      pieces += TTW(40061);
    } else {
      // A worn piece counts here even when it is disabled; it only gets a different leading text.
      // The abilities below go by CountEquipped instead, so the two numbers need not agree.
      ++worn;
      pieces += TTW(QdInventoryUtil::IsDisabledEquip(piece->second, view.player) ? 89999 : 40062);
    }
    const CItemDef* pieceDef = FindItemDef(itemNo);
    const wchar_t* name = nullptr;
    // A piece without a definition or name gets no line of its own but stays in both counts.
    if (pieceDef != nullptr && GetDefString(pieceDef->GetNameNo(), name)) pieces += name + std::wstring(L"\n");
  }
  if (showPieces) {
    const wchar_t* setName = nullptr;
    out += L"\n" + TTW(40064);
    if (GetDefString(view.set->GetNameNo(), setName)) {
      out += TTW(5204) + setName;
    } else {
      out += L"Error StringNo!";
    }
    out += L"(" + std::to_wstring(worn) + L"/" + std::to_wstring(count) + L")\n" + pieces;
  }
  out += TTW(40064) + L"\n" + TTW(5205) + L"\n";
  AppendSetAbils(view, item, def, out, true);
}
