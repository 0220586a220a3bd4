/*
 * Checks a hash map that picks a bucket by key modulo bucket count and chains entries inside it.
 * The tests fix the walking order, the replacement of values, removal, and the lifetime of stored
 * values. Pointer keys go through the same arithmetic on their address.
 */
#include "engine/system/NiTMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Keeps the order in which ForEach visits, so comparisons cover bucket order and chain order as
// well as contents.
std::vector<std::pair<uint32_t, int>> Walk(NiTMap<uint32_t, int>& kMap) {
  std::vector<std::pair<uint32_t, int>> kOut;
  kMap.ForEach([&kOut](uint32_t uiKey, int iValue) { kOut.emplace_back(uiKey, iValue); });
  return kOut;
}

// Keys 3, 40 and 77 share bucket 3 of 37; 38 is alone in bucket 1.
TEST(NiTMap, KeysChainInTheBucketOfTheirValueNewestFirst) {
  NiTMap<uint32_t, int> kMap;
  EXPECT_EQ(kMap.GetBucketCount(), 37u);
  EXPECT_EQ(kMap.KeyToBucket(77), 3u);
  kMap.SetAt(3, 30);
  kMap.SetAt(40, 400);
  kMap.SetAt(38, 380);
  kMap.SetAt(77, 770);
  EXPECT_EQ(kMap.GetCount(), 4u);
  // Bucket 1 comes first with 38; bucket 3 follows with its latest entry in front.
  EXPECT_EQ(Walk(kMap), (std::vector<std::pair<uint32_t, int>>{{38, 380}, {77, 770}, {40, 400}, {3, 30}}));

  // A present key keeps its place and takes the new value.
  kMap.SetAt(40, 401);
  EXPECT_EQ(kMap.GetCount(), 4u);
  int iValue = -1;
  EXPECT_TRUE(kMap.GetAt(40, iValue));
  EXPECT_EQ(iValue, 401);

  EXPECT_TRUE(kMap.RemoveAt(77));
  EXPECT_FALSE(kMap.RemoveAt(77));
  // 114 is 3 * 37 + 3, so the whole chain is searched without a match.
  EXPECT_FALSE(kMap.RemoveAt(114));  // same bucket, never entered
  iValue = -1;
  EXPECT_FALSE(kMap.GetAt(77, iValue));
  // A failed lookup leaves the output as it was.
  EXPECT_EQ(iValue, -1);
  EXPECT_EQ(Walk(kMap), (std::vector<std::pair<uint32_t, int>>{{38, 380}, {40, 401}, {3, 30}}));

  kMap.RemoveAll();
  EXPECT_TRUE(kMap.IsEmpty());
  EXPECT_EQ(kMap.Find(3), nullptr);
}

TEST(NiTMap, PointerKeysHashByAddressAndOwnedValuesGoWithTheirEntry) {
  int aiTargets[2] = {};
  auto spCounted = std::make_shared<int>(5);
  {
    NiTMap<int*, std::shared_ptr<int>> kMap(0);  // no buckets asked: one
    // At least one bucket is needed, since the key is divided by the count.
    EXPECT_EQ(kMap.GetBucketCount(), 1u);
    EXPECT_EQ(kMap.KeyToBucket(&aiTargets[1]), 0u);
    kMap.SetAt(&aiTargets[0], spCounted);
    kMap.SetAt(&aiTargets[1], spCounted);
    // The local pointer and two map entries make three.
    EXPECT_EQ(spCounted.use_count(), 3);
    ASSERT_NE(kMap.Find(&aiTargets[1]), nullptr);
    // Find returns a pointer to the stored shared_ptr, hence two dereferences.
    EXPECT_EQ(**kMap.Find(&aiTargets[1]), 5);
    kMap.RemoveAt(&aiTargets[0]);
    EXPECT_EQ(spCounted.use_count(), 2);
  }
  EXPECT_EQ(spCounted.use_count(), 1);
  NiTMap<int*, int> kByAddress;
  EXPECT_EQ(kByAddress.KeyToBucket(&aiTargets[0]), reinterpret_cast<uintptr_t>(&aiTargets[0]) % 37);
}

}  // namespace
