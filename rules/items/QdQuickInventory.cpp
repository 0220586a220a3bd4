/*
 * Keeps the quick-slot entries in one flat vector and the current page beside it, and moves both
 * through packets and a fixed-size database blob. Callers turn a bar position into an index with
 * GetSlotIndex, then read or write by that index. The vector normally has 56 entries, but a packet
 * may leave another count, so index checks use its real size and WriteToDB refuses any other
 * length.
 */
#include "rules/items/QdQuickInventory.h"

#include <algorithm>
#include <cstring>

#include "base/text/Stream.h"

namespace {

// Clamps before narrowing to a byte: 256 gives page 5, where a plain cast would give 0.
int8_t ClampPage(int32_t page) { return static_cast<int8_t>(std::clamp<int32_t>(page, 0, QdQuickInventory::kLastPage)); }

}  // namespace

QdQuickInventory::QdQuickInventory() : m_kSlots(kSlotCount) {}

void QdQuickInventory::Clear() { m_kSlots.assign(kSlotCount, SlotInfo{}); }

// On page 2, position 3 gives 2 * 8 + 3 = 19. Position 10 gives (10 & 7) | 48 = 50. The mask needs
// kPageSize to be a power of two, and the OR works as an addition because the low three bits of
// kFixedFirst are zero.
uint32_t QdQuickInventory::GetSlotIndex(uint32_t position) const {
  if (position < kPageSize) return static_cast<uint32_t>(m_cPage) * kPageSize + position;
  return (position & (kPageSize - 1)) | kFixedFirst;
}

Kt::HRESULT QdQuickInventory::GetSlot(uint32_t index, SlotInfo& out) const {
  if (!IsValidIndex(index)) return Kt::E_FAIL;
  out = m_kSlots[index];
  return 0;
}

// An entry with only one half set, such as kind 3 with number 0, counts as empty and is stored as
// zeros, so no stale half remains.
Kt::HRESULT QdQuickInventory::SetSlot(uint32_t index, const SlotInfo& slot) {
  if (!IsValidIndex(index)) return Kt::E_FAIL;
  m_kSlots[index] = slot.IsEmpty() ? SlotInfo{} : slot;
  return 0;
}

Kt::HRESULT QdQuickInventory::ClearSlot(uint32_t index) { return SetSlot(index, SlotInfo{}); }

// Searches in index order, so the paged slots are offered before the fixed ones, whatever page is
// shown. With a full bar, index is not written.
Kt::HRESULT QdQuickInventory::GetFirstEmptySlot(uint32_t& index) const {
  const auto found = std::find_if(m_kSlots.begin(), m_kSlots.end(), [](const SlotInfo& s) { return s.IsEmpty(); });
  if (found == m_kSlots.end()) return Kt::E_FAIL;
  index = static_cast<uint32_t>(found - m_kSlots.begin());
  return 0;
}

Kt::HRESULT QdQuickInventory::HasNumber(int32_t number) const {
  if (number <= 0) return Kt::E_FAIL;
  const bool found = std::any_of(m_kSlots.begin(), m_kSlots.end(),
                                 [number](const SlotInfo& s) { return !s.IsEmpty() && s.iNumber == number; });
  return found ? 0 : Kt::E_FAIL;
}

Kt::HRESULT QdQuickInventory::SetPage(int32_t page) {
  m_cPage = ClampPage(page);
  return 0;
}

// The comparison and the clamp also bring a page outside 0 to 5, which a packet or the database
// can supply, back into range: from 9 the next page is 0 and the previous one is 5.
int8_t QdQuickInventory::NextPage() {
  m_cPage = m_cPage >= kLastPage ? 0 : ClampPage(m_cPage + 1);
  return m_cPage;
}

int8_t QdQuickInventory::PrevPage() {
  m_cPage = m_cPage <= 0 ? kLastPage : ClampPage(m_cPage - 1);
  return m_cPage;
}

// Entries first, then the page byte; ReadFromPacket relies on this order.
void QdQuickInventory::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kSlots);
  stream.Push(m_cPage);
}

bool QdQuickInventory::ReadFromPacket(Kt::Stream& stream) {
  // The bar takes the entries as sent, however many: every slot access
  // checks its index. A count the bytes cannot hold leaves the bar empty.
  m_kSlots.clear();
  uint32_t count = 0;
  if (stream.PopCount(count, sizeof(SlotInfo)) && count != 0) {
    // The vector must have its final size before the raw bytes are copied into its storage.
    m_kSlots.resize(count);
    stream.Pop(m_kSlots.data(), count * sizeof(SlotInfo));
  }
  return stream.Pop(m_cPage);
}

Kt::HRESULT QdQuickInventory::WriteToDB(uint8_t (&out)[kDBSize]) const {
  // The copy takes 56 * 5 = 280 bytes, so a shorter vector would be read past its end. On failure,
  // out is not touched.
  if (m_kSlots.size() != kSlotCount) return Kt::E_FAIL;
  std::memcpy(out, m_kSlots.data(), kDBSize - 1);
  out[kDBSize - 1] = static_cast<uint8_t>(m_cPage);
  return 0;
}

Kt::HRESULT QdQuickInventory::ReadFromDB(const uint8_t (&in)[kDBSize]) {
  // Restores the vector to 56 entries, which the 280-byte copy needs after a packet has changed
  // its length.
  Clear();
  std::memcpy(m_kSlots.data(), in, kDBSize - 1);
  m_cPage = static_cast<int8_t>(in[kDBSize - 1]);
  return 0;
}
