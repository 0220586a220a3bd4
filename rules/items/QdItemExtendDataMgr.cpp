/*
 * Serializes the keyed extension records and compares two lists of them. The map keeps kinds
 * sorted, so equal lists are written as equal bytes.
 */
#include "rules/items/QdItemExtendDataMgr.h"

#include <vector>

namespace {

// Kind and byte count of an entry.
constexpr uint64_t kEntryHeadSize = 6;

}  // namespace

void QdItemExtendDataMgr::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kExtendData.size()));
  for (const auto& [kind, data] : m_kExtendData) {
    stream.Push(kind);
    stream.Push(static_cast<uint32_t>(data.Size()));
    if (data.Size() != 0) stream.Push(data.Data().data(), data.Size());
  }
}

bool QdItemExtendDataMgr::ReadFromPacket(Kt::Stream& stream) {
  uint32_t count = 0;
  // Six bytes is the least an entry can take: 2 for the kind and 4 for the byte count.
  if (!stream.PopCount(count, kEntryHeadSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t kind = 0;
    std::vector<uint8_t> bytes;
    if (!stream.Pop(kind) || !stream.Pop(bytes)) return false;
    Kt::Stream data;
    if (!bytes.empty()) data.Push(bytes.data(), bytes.size());
    // The map is not cleared first, so entries it already holds win over those read, and entries
    // read before a failure remain.
    m_kExtendData.emplace(kind, std::move(data));
  }
  return true;
}

// An empty list is a subset of any list; extra kinds in the other list do not matter.
bool QdItemExtendDataMgr::IsSubsetOf(const QdItemExtendDataMgr& other) const {
  for (const auto& [kind, data] : m_kExtendData) {
    const auto found = other.m_kExtendData.find(kind);
    if (found == other.m_kExtendData.end() || found->second.Data() != data.Data()) return false;
  }
  return true;
}
