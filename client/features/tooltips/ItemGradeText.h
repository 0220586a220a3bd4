#pragma once
// The plus-level block of an equipment tooltip: what the plus level gives,
// what the next level would give, and the grade with its highest plus level.
#include <string>

class CItemDefMgr;
class QdBase_Item;

// Empty for an item that cannot take a plus enchant, and in the short
// tooltip form for one without a plus level.
std::wstring MakeGradeText(const QdBase_Item& item, const CItemDefMgr& defs);
// The player's option for short tooltips: blocks with nothing to show are
// left out.
bool IsShortToolTipForm();
