#pragma once
// Where a piece of furniture stands in its house: the placement record
// (SHomeItemInfo) every item of the house's furniture bag carries among its
// item infos, read for the interior.
#include <cstdint>
#include <vector>

#include "engine/system/NiPoint3.h"
#include "rules/items/ItemExtendRecords.h"

class QdBase_Item;

namespace HomeItemPlacement {

// The record from the start of the stored bytes; false when they are fewer
// than a record or its position is not finite (no piece can stand at NaN or
// at an infinity).
bool Read(const std::vector<uint8_t>& kBytes, SHomeItemInfo& kOut);
// The record the item carries; false when it has none.
bool ReadFrom(const QdBase_Item& kItem, SHomeItemInfo& kOut);
NiPoint3 Position(const SHomeItemInfo& kInfo);
// The rotation's degrees as quarter turns.
int32_t QuarterTurns(const SHomeItemInfo& kInfo);

}  // namespace HomeItemPlacement
