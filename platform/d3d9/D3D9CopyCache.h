#pragma once
// Copies of buffer ranges by the buffer's contents version and the range:
// a range of a buffer not locked since it was copied is not copied again.
// Copies no draw of the last interval used are let go at each Prune.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/d3d9/D3D9RecordedArray.h"

template <typename T>
class D3D9CopyCache {
 public:
  // The copy of [uiBegin, uiEnd) of the version, made by kMake on a miss.
  template <typename Make>
  const D3D9RecordedArray<T>& Find(uint64_t uiVersion, uint32_t uiBegin, uint32_t uiEnd, Make&& kMake) {
    Entry& kEntry = m_kEntries[Key{uiVersion, (static_cast<uint64_t>(uiBegin) << 32) | uiEnd}];
    if (kEntry.uiUsed == 0) kEntry.kCopy = D3D9RecordedArray<T>(kMake());
    kEntry.uiUsed = m_uiInterval;
    return kEntry.kCopy;
  }
  void Prune() {
    for (auto it = m_kEntries.begin(); it != m_kEntries.end();)
      it = it->second.uiUsed < m_uiInterval ? m_kEntries.erase(it) : std::next(it);
    ++m_uiInterval;
  }
  size_t Size() const { return m_kEntries.size(); }

 private:
  struct Key {
    uint64_t uiVersion;
    uint64_t uiRange;
    bool operator==(const Key& kOther) const { return uiVersion == kOther.uiVersion && uiRange == kOther.uiRange; }
  };
  struct KeyHash {
    size_t operator()(const Key& kKey) const {
      return std::hash<uint64_t>()(kKey.uiVersion * 0x9E3779B97F4A7C15ull ^ kKey.uiRange);
    }
  };
  struct Entry {
    D3D9RecordedArray<T> kCopy;
    uint64_t uiUsed = 0;
  };
  std::unordered_map<Key, Entry, KeyHash> m_kEntries;
  // Starts at 1: an entry used 0 is new.
  uint64_t m_uiInterval = 1;
};
