#pragma once
// Two short blocks of the item text for items of a kind of their own: the
// plus-level ranges of an upgrade item, and the notice of a skill book
// whose skill the player already knows.
#include <string>

class CItemDef;
class CUnit;
class QdBase_Item;

// Items of kind 75 only.
void AppendEnchantRangeText(const QdBase_Item& item, std::wstring& body);
// Items of kind 218 only, when the player has learned a skill of the
// family the item names; nothing without a player.
void AppendKind218Notice(const CItemDef& def, const CUnit* player, std::wstring& body);
