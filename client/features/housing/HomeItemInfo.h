#pragma once
// The stored bytes of one kind of an item's extension records: the house
// interior reads a piece's placement record through it.
#include <cstdint>
#include <vector>

class QdBase_Item;

// False when the item holds no record of that kind.
bool ReadItemInfoBytes(const QdBase_Item& kItem, int16_t sKind, std::vector<uint8_t>& kBytes);
