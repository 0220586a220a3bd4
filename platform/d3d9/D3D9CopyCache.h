#pragma once
// Copies of buffer ranges by the buffer's contents version and the range:
// a range of a buffer not locked since it was copied is not copied again.
// Copies no draw of the last interval used are let go at each Prune, their
// memory kept for the copies to come, and so are their map nodes: a miss
// takes a spare node rather than allocating one.
#include <cstdint>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9CopyPool.h"
#include "platform/d3d9/D3D9RecordedArray.h"

template <typename T>
class D3D9CopyCache {
 public:
  // The copy of [uiBegin, uiEnd) of the version, filled on a miss by kFill
  // (given an empty vector).
  template <typename Fill>
  const D3D9RecordedArray<T>& Find(uint64_t uiVersion, uint32_t uiBegin, uint32_t uiEnd, Fill&& kFill) {
    Key kKey{uiVersion, (static_cast<uint64_t>(uiBegin) << 32) | uiEnd};
    auto it = m_kEntries.find(kKey);
    if (it == m_kEntries.end()) it = Insert(kKey);
    Entry& kEntry = it->second;
    if (kEntry.uiUsed == 0) kEntry.kCopy = m_kPool.Make(kFill);
    kEntry.uiUsed = m_uiInterval;
    return kEntry.kCopy;
  }
  void Prune() {
    for (auto it = m_kEntries.begin(); it != m_kEntries.end();) {
      if (it->second.uiUsed < m_uiInterval) {
        m_kPool.GiveBack(std::move(it->second.kCopy));
        auto itNext = std::next(it);
        m_kSpareNodes.push_back(m_kEntries.extract(it));
        it = itNext;
      } else {
        ++it;
      }
    }
    ++m_uiInterval;
  }
  size_t Size() const { return m_kEntries.size(); }
  D3D9CopyPool<T>& Pool() { return m_kPool; }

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
  using Map = std::unordered_map<Key, Entry, KeyHash>;

  typename Map::iterator Insert(const Key& kKey) {
    if (m_kSpareNodes.empty()) return m_kEntries.emplace(kKey, Entry()).first;
    typename Map::node_type kNode = std::move(m_kSpareNodes.back());
    m_kSpareNodes.pop_back();
    kNode.key() = kKey;
    kNode.mapped().uiUsed = 0;
    return m_kEntries.insert(std::move(kNode)).position;
  }

  Map m_kEntries;
  std::vector<typename Map::node_type> m_kSpareNodes;
  D3D9CopyPool<T> m_kPool;
  // Starts at 1: an entry used 0 is new.
  uint64_t m_uiInterval = 1;
};
