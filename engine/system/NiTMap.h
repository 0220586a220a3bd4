#pragma once
// Engine hash map with a fixed number of buckets: a key belongs to the bucket
// of its value (a pointer's address) modulo the bucket count, and the
// entries of a bucket are chained, the newest first. Setting a key that is
// present replaces its value. Walks go bucket by bucket, each chain from
// its head.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class NiTMap {
 public:
  static constexpr uint32_t DEFAULT_BUCKETS = 37;

  explicit NiTMap(uint32_t uiBuckets = DEFAULT_BUCKETS) : m_kBuckets(uiBuckets ? uiBuckets : 1, nullptr) {}
  ~NiTMap() { RemoveAll(); }
  NiTMap(const NiTMap&) = delete;
  NiTMap& operator=(const NiTMap&) = delete;

  uint32_t GetCount() const { return m_uiCount; }
  bool IsEmpty() const { return m_uiCount == 0; }
  uint32_t GetBucketCount() const { return static_cast<uint32_t>(m_kBuckets.size()); }

  uint32_t KeyToBucket(const TKey& key) const {
    uintptr_t uiValue;
    if constexpr (std::is_pointer_v<TKey>) uiValue = reinterpret_cast<uintptr_t>(key);
    else uiValue = static_cast<uintptr_t>(key);
    return static_cast<uint32_t>(uiValue % m_kBuckets.size());
  }

  void SetAt(const TKey& key, TValue value) {
    if (TValue* pValue = Find(key)) {
      *pValue = std::move(value);
      return;
    }
    Item*& rpkHead = m_kBuckets[KeyToBucket(key)];
    rpkHead = new Item{rpkHead, key, std::move(value)};
    ++m_uiCount;
  }

  // The value in place, or null without the key.
  TValue* Find(const TKey& key) {
    for (Item* pkItem = m_kBuckets[KeyToBucket(key)]; pkItem; pkItem = pkItem->m_pkNext) {
      if (pkItem->m_key == key) return &pkItem->m_value;
    }
    return nullptr;
  }
  const TValue* Find(const TKey& key) const { return const_cast<NiTMap*>(this)->Find(key); }

  // False, with the output untouched, without the key.
  bool GetAt(const TKey& key, TValue& rValue) const {
    const TValue* pValue = Find(key);
    if (!pValue) return false;
    rValue = *pValue;
    return true;
  }

  bool RemoveAt(const TKey& key) {
    for (Item** ppkLink = &m_kBuckets[KeyToBucket(key)]; *ppkLink; ppkLink = &(*ppkLink)->m_pkNext) {
      Item* pkItem = *ppkLink;
      if (!(pkItem->m_key == key)) continue;
      *ppkLink = pkItem->m_pkNext;
      delete pkItem;
      --m_uiCount;
      return true;
    }
    return false;
  }

  void RemoveAll() {
    for (Item*& rpkHead : m_kBuckets) {
      while (Item* pkItem = rpkHead) {
        rpkHead = pkItem->m_pkNext;
        delete pkItem;
      }
    }
    m_uiCount = 0;
  }

  // Calls fn (key, value) for every entry; fn must not add or remove.
  template <class Fn>
  void ForEach(Fn fn) {
    for (Item* pkHead : m_kBuckets) {
      for (Item* pkItem = pkHead; pkItem; pkItem = pkItem->m_pkNext) fn(pkItem->m_key, pkItem->m_value);
    }
  }

 private:
  struct Item {
    Item* m_pkNext;
    TKey m_key;
    TValue m_value;
  };

  std::vector<Item*> m_kBuckets;
  uint32_t m_uiCount = 0;
};
