#pragma once
// A program-wide count of changes to alpha properties and to the alpha slot
// of property states. What is worked out from a stored alpha property can be
// kept while the count stands where it was when it was worked out: checking
// it reads one word instead of the state and the property.
#include <atomic>
#include <cstdint>

class NiAlphaChanges {
 public:
  static uint32_t Current() { return ms_kCount.load(std::memory_order_relaxed); }
  // Loaders change properties on their own threads.
  static void Note() { ms_kCount.fetch_add(1, std::memory_order_relaxed); }

 private:
  inline static std::atomic<uint32_t> ms_kCount{1};
};
