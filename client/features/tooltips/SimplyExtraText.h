#pragma once
// The base-option block of an equipment tooltip: the amplification level
// and the abilities of the four base option slots.
#include <string>

class CItemDefMgr;
class QdBase_Item;

// Empty without a definition, in the short tooltip form without options,
// and for an item that can take no options and has none.
std::wstring MakeSimplyExtraText(const QdBase_Item& item, const CItemDefMgr& defs);
