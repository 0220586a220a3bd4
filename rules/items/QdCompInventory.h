#pragma once
// A copy of the local player's inventory that the inventory window marks
// its new items against: a slot is new while the player's item there is a
// gain over the copy's.
#include <cstdint>

#include "rules/items/QdInventory.h"

class QdBase_Item;

class QdCompInventory : public QdInventory {
 public:
  // How the player's item at a position stands against the copy's.
  enum ECompare : int32_t {
    SAME = 0,
    FEWER = 1,
    MORE = 2,
    NOTHING_NOW = 3,
    NOTHING_BEFORE = 4,
    OTHER_ITEM = 5,
    NO_DEFINITION = 100,
  };

  static QdCompInventory& Instance();

  QdCompInventory() { Clear(); }
  ~QdCompInventory() { Clear(); }

  int32_t Compare(const SItemPos& kPos, const QdBase_Item& kCurrent) const;
  // Whether an item of the kind in the player's inventory is not the same
  // as the copy's.
  bool HasNewItem(uint8_t byKind, const QdInventory* pkPlayer) const;
  // The whole inventory, when the copy holds nothing in kinds 1 to 4.
  void CopyAllIfEmpty(const QdInventory* pkInventory);
  // The kind's container of the inventory replaces the copy's.
  void CopyType(uint8_t byKind, const QdInventory* pkInventory);
};
