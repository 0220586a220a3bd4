/*
 * Checks a growable slot array that keeps two counts: the size, one past the last slot in use, and
 * the effective size, the number of filled slots. Null marks an empty slot, so storing, removing
 * and adding must keep both counts in step. The last test repeats these operations with smart
 * pointers and watches the reference counts of the objects.
 */
#include "engine/system/NiTArray.h"

#include <gtest/gtest.h>

#include "engine/system/NiPointer.h"

namespace {

// Only the addresses are used as elements; the integers are never read.
int g_aiArrayValues[8];

TEST(NiTArray, AddFillsAHoleBeforeAppending) {
  // The arguments are the first capacity and the number of slots added when it runs out.
  NiTPrimitiveArray<int*> kArray(4, 2);
  kArray.SetAt(0, &g_aiArrayValues[0]);
  kArray.SetAt(1, &g_aiArrayValues[1]);
  kArray.SetAt(2, &g_aiArrayValues[2]);
  // Removing from the middle leaves a hole: the size stays 3 while the filled count drops to 2.
  EXPECT_EQ(kArray.RemoveAt(1), &g_aiArrayValues[1]);
  EXPECT_EQ(kArray.GetSize(), 3u);
  EXPECT_EQ(kArray.GetEffectiveSize(), 2u);

  EXPECT_EQ(kArray.Add(&g_aiArrayValues[3]), 1);
  EXPECT_EQ(kArray.Add(&g_aiArrayValues[4]), 3);
  EXPECT_EQ(kArray.Add(&g_aiArrayValues[5]), 4);  // grows to 4 + 2
  EXPECT_EQ(kArray.GetAllocatedSize(), 6u);
  // Null stands for an empty slot, so it cannot be added.
  EXPECT_EQ(kArray.Add(nullptr), -1);
  EXPECT_EQ(kArray.GetEffectiveSize(), 5u);
}

TEST(NiTArray, SetAtGrowGrowsPastTheIndex) {
  NiTPrimitiveArray<int*> kArray(2, 3);
  EXPECT_EQ(kArray.SetAtGrow(5, &g_aiArrayValues[0]), 5);
  // The new capacity is the index plus the growth step, 5 + 3.
  EXPECT_EQ(kArray.GetAllocatedSize(), 8u);
  EXPECT_EQ(kArray.GetSize(), 6u);
  EXPECT_EQ(kArray.GetEffectiveSize(), 1u);
  EXPECT_EQ(kArray.GetAt(4), nullptr);
}

TEST(NiTArray, SettingTracksTheFilledCount) {
  NiTPrimitiveArray<int*> kArray(4, 1);
  // Even a null extends the size to cover its index, without counting as filled. Storing null
  // later empties the slot but, unlike RemoveAt, does not shrink the size.
  kArray.SetAt(2, nullptr);
  EXPECT_EQ(kArray.GetSize(), 3u);
  EXPECT_EQ(kArray.GetEffectiveSize(), 0u);
  kArray.SetAt(2, &g_aiArrayValues[0]);
  kArray.SetAt(2, &g_aiArrayValues[1]);
  EXPECT_EQ(kArray.GetEffectiveSize(), 1u);
  kArray.SetAt(2, nullptr);
  EXPECT_EQ(kArray.GetEffectiveSize(), 0u);
  EXPECT_EQ(kArray.GetSize(), 3u);
}

TEST(NiTArray, RemovingTheLastSlotShrinksByOne) {
  NiTPrimitiveArray<int*> kArray(4, 1);
  kArray.SetAt(0, &g_aiArrayValues[0]);
  kArray.SetAt(2, &g_aiArrayValues[2]);
  kArray.RemoveAt(2);
  EXPECT_EQ(kArray.GetSize(), 2u);  // the empty slot 1 stays counted
  EXPECT_EQ(kArray.GetEffectiveSize(), 1u);
}

TEST(NiTArray, ShrinkingTheCapacityCutsTheSlots) {
  NiTPrimitiveArray<int*> kArray(4, 1);
  for (int i = 0; i < 4; ++i) kArray.SetAt(i, &g_aiArrayValues[i]);
  EXPECT_TRUE(kArray.SetAllocatedSize(2));
  EXPECT_EQ(kArray.GetSize(), 2u);
  EXPECT_EQ(kArray.GetEffectiveSize(), 2u);
  EXPECT_EQ(kArray.GetAt(1), &g_aiArrayValues[1]);
  EXPECT_TRUE(kArray.SetAllocatedSize(0));
  EXPECT_EQ(kArray.GetSize(), 0u);
  EXPECT_FALSE(kArray.SetAllocatedSize(65536));
}

TEST(NiTArray, CapacityStopsAt65535) {
  NiTPrimitiveArray<int*> kArray(0, 1000);
  // Index 65535 would need 65536 slots, one above the limit.
  EXPECT_EQ(kArray.SetAtGrow(65535, &g_aiArrayValues[0]), -1);
  EXPECT_EQ(kArray.SetAtGrow(65000, &g_aiArrayValues[0]), 65000);
  // 65000 + 1000 would be 66000, so the growth is cut to the limit.
  EXPECT_EQ(kArray.GetAllocatedSize(), 65535u);
  EXPECT_EQ(kArray.SetAtGrow(65534, &g_aiArrayValues[1]), 65534);
  for (uint32_t i = 0; i < 65000; ++i) kArray.SetAt(i, &g_aiArrayValues[2]);
  // Slots 65000 and 65534 are already filled, so the two loops complete all 65535, and Add has
  // neither a hole nor room to grow.
  for (uint32_t i = 65001; i < 65534; ++i) kArray.SetAt(i, &g_aiArrayValues[2]);
  EXPECT_EQ(kArray.GetEffectiveSize(), 65535u);
  EXPECT_EQ(kArray.Add(&g_aiArrayValues[3]), -1);
}

// Reaching zero does not delete the object, so the objects can live on the stack and be inspected
// after their last release.
struct ArrayCounted {
  void IncRefCount() { ++m_iCount; }
  void DecRefCount() { --m_iCount; }
  int m_iCount = 0;
};

// Whether elements are copied or moved in and out, each filled slot holds
// exactly one reference.
TEST(NiTArray, SmartPointerSlotsHoldOneReferenceEach) {
  ArrayCounted akObjects[3];
  {
    NiTObjectArray<NiPointer<ArrayCounted>> kArray(1, 1);
    NiPointer<ArrayCounted> spKept(&akObjects[0]);
    EXPECT_EQ(kArray.Add(spKept), 0);
    EXPECT_EQ(kArray.Add(&akObjects[1]), 1);  // grows
    EXPECT_EQ(kArray.SetAtGrow(4, &akObjects[2]), 4);
    // One reference is held by spKept and one by slot 0.
    EXPECT_EQ(akObjects[0].m_iCount, 2);
    EXPECT_EQ(akObjects[1].m_iCount, 1);
    EXPECT_EQ(akObjects[2].m_iCount, 1);

    kArray.SetAt(0, kArray.GetAt(1));
    EXPECT_EQ(akObjects[0].m_iCount, 1);
    EXPECT_EQ(akObjects[1].m_iCount, 2);
    // The slot's reference passes to spTaken, so the count stays at 1.
    NiPointer<ArrayCounted> spTaken = kArray.RemoveAt(4);
    EXPECT_EQ(akObjects[2].m_iCount, 1);
    EXPECT_EQ(kArray.GetSize(), 4u);  // only the last slot goes
    kArray.SetAllocatedSize(8);
    EXPECT_EQ(akObjects[1].m_iCount, 2);
    kArray.RemoveAll();
    EXPECT_EQ(akObjects[1].m_iCount, 0);
    EXPECT_EQ(kArray.GetEffectiveSize(), 0u);
  }
  for (const ArrayCounted& kObject : akObjects) EXPECT_EQ(kObject.m_iCount, 0);
}

}  // namespace
