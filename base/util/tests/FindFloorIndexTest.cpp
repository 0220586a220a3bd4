/*
 * Pins down the floor search on sorted records: it gives the index of the last record whose key is
 * not above the wanted one, or -1 if there is none. Hand-picked cases come first, then a
 * comparison with a plain scan.
 */
#include "base/util/FindFloorIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct FloorRecord {
  uint16_t key;
  int32_t value;
  // Only the key takes part in the order, so the value of 0 in a search key has no effect.
  bool operator<(const FloorRecord& other) const { return key < other.key; }
};

FloorRecord FloorKey(uint16_t key) { return FloorRecord{key, 0}; }

TEST(FindFloorIndex, LastRecordNotAboveTheKey) {
  const std::vector<FloorRecord> three{{10, 1}, {20, 2}, {30, 3}};
  const std::pair<uint16_t, int32_t> cases[] = {{20, 1}, {25, 1}, {35, 2}, {5, -1}, {10, 0}, {30, 2}};
  for (const auto& [key, index] : cases) EXPECT_EQ(Kt::FindFloorIndex(three, FloorKey(key)), index) << key;

  const std::vector<FloorRecord> one{{10, 1}};
  EXPECT_EQ(Kt::FindFloorIndex(one, FloorKey(10)), 0);
  EXPECT_EQ(Kt::FindFloorIndex(one, FloorKey(99)), 0);
  EXPECT_EQ(Kt::FindFloorIndex(one, FloorKey(9)), -1);
  EXPECT_EQ(Kt::FindFloorIndex(std::vector<FloorRecord>{}, FloorKey(9)), -1);
}

TEST(FindFloorIndex, LongerVectorsAgreeWithALinearSearch) {
  std::vector<FloorRecord> records;
  // Keys run 3, 10, 17 up to 199, so the probes below cover hits, gaps and both outer sides.
  for (uint16_t key = 3; key < 200; key += 7) records.push_back(FloorKey(key));
  for (uint16_t key = 0; key < 210; ++key) {
    int32_t expected = -1;
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i].key <= key) expected = static_cast<int32_t>(i);
    }
    EXPECT_EQ(Kt::FindFloorIndex(records, FloorKey(key)), expected) << key;
  }
}

}  // namespace
