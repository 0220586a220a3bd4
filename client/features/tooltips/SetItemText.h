#pragma once
// The set block of an item tooltip: the set's pieces and which of them the
// player wears, and what the set grants at each count of pieces worn.
#include <string>

class CItemDef;
class QdBase_Item;

// Nothing for an item of no set, a set missing from the tables, or no
// local player. With useInspected the pieces counted are those the viewed
// character wears. showPieces lists the pieces under the set's name and
// count.
void AppendSetItemText(const QdBase_Item& item, const CItemDef& def, bool useInspected, std::wstring& out,
                       bool showPieces);
// The set's abilities, grouped by the pieces each needs; those not reached
// marked with colour, the abilities of one count joined on a line.
void MakeSetAbilText(const QdBase_Item& item, const CItemDef& def, bool useInspected, std::wstring& out, bool colour);
