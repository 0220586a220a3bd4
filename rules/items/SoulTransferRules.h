#pragma once
// The soul of an equipment item - its rarity value and its four bonus option
// slots - and the rules for extracting it into a soul item and transferring
// it onto another item.
#include <cstdint>

class QdBase_Item;
struct tagTblDefTable195;
struct tagTblDefTable196;

// Whether the item may give its soul: an equippable, unsealed item within
// its use time, with a rarity and a bonus option.
bool CanExtractSoul(const QdBase_Item& item);
// The same tests without the rarity and option ones.
bool CanInsertSoul(const QdBase_Item& item);
// Same equip positions, the target at most 10 levels above the source and
// not below it (service regions 3 and 7 accept a lower target).
bool CanTransferSoul(const QdBase_Item& source, const QdBase_Item& target);
bool IsSoulItem(int32_t itemNo);
// The first row of the extract table for the equip slot and level; true when
// it is not all zero.
bool FindSoulExtractRow(int32_t equipSlot, int32_t itemLevel, tagTblDefTable195& out);
bool GetSoulExtractRow(int32_t itemNo, tagTblDefTable195& out);
// The first transfer row for the item's equip category (3 for category 0 in
// equip slot 13), its level and the rarity grade.
bool GetSoulTransferRow(int32_t itemNo, int32_t rarityGrade, tagTblDefTable196& out);
// One soul item of the source's extract row, carrying the source's soul.
bool ExtractSoul(const QdBase_Item& source, QdBase_Item& out);
// Onto an empty target: the soul extracted and cleared from the source.
// Onto an item: the source's soul copied over the target's; the source
// keeps its soul.
bool TransferSoul(QdBase_Item& source, QdBase_Item& target);
