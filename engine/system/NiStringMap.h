#pragma once
// The engine's name-keyed map: 37 buckets, bucket h mod 37 with
// h = h * 33 + c over the name's bytes taken as signed, case-sensitive keys
// copied in, new keys at the head of their bucket, walked bucket by bucket.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <utility>

// h = h * 33 + c over the bytes taken as signed; the fixed-string table
// hashes by it too.
uint32_t NiStringHash(const char* key);
uint32_t NiStringMapBucket(const char* key);

template <typename T>
class NiStringMap {
 public:
  static constexpr uint32_t BUCKETS = 37;

  void SetAt(const char* key, const T& value) {
    auto& bucket = m_buckets[NiStringMapBucket(key)];
    for (auto& entry : bucket)
      if (entry.first == key) {
        entry.second = value;
        return;
      }
    bucket.emplace_front(key, value);
  }
  bool GetAt(const char* key, T& value) const {
    for (const auto& entry : m_buckets[NiStringMapBucket(key)])
      if (entry.first == key) {
        value = entry.second;
        return true;
      }
    return false;
  }
  // The value stored under the key, or null.
  T* Find(const char* key) {
    for (auto& entry : m_buckets[NiStringMapBucket(key)])
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  // False when the key is absent.
  bool RemoveAt(const char* key) {
    auto& bucket = m_buckets[NiStringMapBucket(key)];
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
      if (it->first == key) {
        bucket.erase(it);
        return true;
      }
    return false;
  }
  uint32_t GetCount() const {
    uint32_t count = 0;
    for (const auto& bucket : m_buckets) count += static_cast<uint32_t>(bucket.size());
    return count;
  }
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const auto& bucket : m_buckets)
      for (const auto& entry : bucket) visit(entry.first, entry.second);
  }
  void RemoveAll() {
    for (auto& bucket : m_buckets) bucket.clear();
  }

 private:
  std::array<std::list<std::pair<std::string, T>>, BUCKETS> m_buckets;
};
