#pragma once
// The socket block of an equipment tooltip: each of the three sockets'
// state, with the options of the card inserted.
#include <string>

class CItemDefMgr;
class QdBase_Item;

// Empty for an item that takes no sockets, in the short tooltip form for
// one whose first socket is not made, and when a socket's state is none of
// not made, made or failed.
std::wstring MakeSocketMarkText(const QdBase_Item& item, const CItemDefMgr& defs);
