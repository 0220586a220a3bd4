#pragma once
// A player's quick-slot bar: 56 entries seen through six pages of eight
// switchable slots (entries 0 to 47) plus eight fixed slots (48 to 55). The
// bar does not interpret its entries beyond emptiness.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"

namespace Kt {
class Stream;
}

class QdQuickInventory {
 public:
#pragma pack(push, 1)
  struct SlotInfo {
    uint8_t byKind = 0;  // what the number names: an item, a skill...
    int32_t iNumber = 0;

    bool IsEmpty() const { return byKind == 0 || iNumber == 0; }
  };
#pragma pack(pop)

  static constexpr uint32_t kSlotCount = 56;
  static constexpr uint32_t kPageSize = 8;
  static constexpr int8_t kLastPage = 5;
  static constexpr uint32_t kFixedFirst = 0x30;
  // The database blob: the entries in index order, then the page byte.
  static constexpr size_t kDBSize = kSlotCount * sizeof(SlotInfo) + 1;

  QdQuickInventory();
  virtual ~QdQuickInventory() = default;
  QdQuickInventory(const QdQuickInventory&) = default;
  QdQuickInventory& operator=(const QdQuickInventory&) = default;

  // 56 empty entries; the page stays.
  void Clear();
  // Bar positions 0 to 7 are the current page's slots, others wrap onto the
  // fixed slots.
  uint32_t GetSlotIndex(uint32_t position) const;
  Kt::HRESULT GetSlot(uint32_t index, SlotInfo& out) const;
  // An empty entry is stored as {0, 0}.
  Kt::HRESULT SetSlot(uint32_t index, const SlotInfo& slot);
  Kt::HRESULT ClearSlot(uint32_t index);
  bool IsValidIndex(uint32_t index) const { return index < m_kSlots.size(); }
  Kt::HRESULT GetFirstEmptySlot(uint32_t& index) const;
  // 0 when a used entry carries the number; E_FAIL otherwise or for a
  // number of 0 or less.
  Kt::HRESULT HasNumber(int32_t number) const;

  int8_t GetPage() const { return m_cPage; }
  // Clamped to 0..5.
  Kt::HRESULT SetPage(int32_t page);
  // Wrap from 5 to 0 and from 0 to 5.
  int8_t NextPage();
  int8_t PrevPage();

  void WriteToPacket(Kt::Stream& stream) const;
  // The entries as sent, however many; the result is the page byte's read.
  bool ReadFromPacket(Kt::Stream& stream);
  Kt::HRESULT WriteToDB(uint8_t (&out)[kDBSize]) const;
  // The page is taken as stored.
  Kt::HRESULT ReadFromDB(const uint8_t (&in)[kDBSize]);

 private:
  std::vector<SlotInfo> m_kSlots;
  int8_t m_cPage = 0;
};
static_assert(sizeof(QdQuickInventory::SlotInfo) == 5);
