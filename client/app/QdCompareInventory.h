#pragma once
// A second copy of the local player's inventory, as the player last saw it.
// A live item compared with the copy's item at its place tells whether the
// item is new, replaced or changed in count; the item windows mark such
// slots and the bag tabs that hold one. Main thread only.
#include <cstdint>

#include "rules/items/QdInventory.h"

class QdBase_Item;
struct SItemPos;

class QdCompareInventory {
 public:
  // Codes of CompareItem.
  static constexpr int32_t SAME = 0;
  static constexpr int32_t FEWER = 1;
  static constexpr int32_t MORE = 2;
  static constexpr int32_t LIVE_EMPTY = 3;
  static constexpr int32_t NOT_IN_SNAPSHOT = 4;
  static constexpr int32_t OTHER_ITEM = 5;
  static constexpr int32_t NO_DEFINITION = 100;

  QdCompareInventory();
  ~QdCompareInventory();

  static QdCompareInventory& Instance();

  int32_t CompareItem(const SItemPos& kPosition, const QdBase_Item& kLive) const;
  // Whether the local player's container of the kind holds an item that
  // differs from the copy (codes other than 0 and 100); false without a
  // local player.
  bool HasChangedItem(int32_t iKind) const;
  bool HasChangedItem(int32_t iKind, const QdInventory* pkLive) const;
  void Clear();
  // Copies the whole inventory while the copy's four bags are empty.
  void InitFromInventory(const QdInventory* pkInventory);
  void CopyContainer(int32_t iKind, const QdInventory* pkInventory);
  const QdInventory& Snapshot() const { return m_kInventory; }
  // The number of items in the container of the kind; 0 without one.
  static int32_t UsedSlotCount(const QdInventory& kInventory, int32_t iKind);

 private:
  QdInventory m_kInventory;
};
