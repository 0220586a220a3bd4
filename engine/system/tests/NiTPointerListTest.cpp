/*
 * Checks a doubly linked list, the node pool behind it and the intrusive smart pointer that lists
 * can hold. List positions are the nodes themselves, and null means no position. Nodes come from a
 * pool that allocates in blocks and keeps returned nodes for reuse; a list can also be emptied
 * into a caller's chain of spare nodes and refilled from it. The reference counts show that
 * elements are released when nodes are emptied, not when their memory goes back.
 */
#include "engine/system/NiTPointerList.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "engine/system/NiPointer.h"

namespace {

int g_aiListValues[4];

// Walks forward until the position is null, which also ends the loop at once for an empty list.
std::vector<int*> Contents(const NiTPointerList<int*>& kList) {
  std::vector<int*> kOut;
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) kOut.push_back(kList.Get(kPos));
  return kOut;
}

TEST(NiTPointerList, KeepsOrderAtBothEnds) {
  NiTPointerList<int*> kList;
  kList.AddHead(&g_aiListValues[1]);
  kList.AddHead(&g_aiListValues[0]);
  kList.AddTail(&g_aiListValues[2]);
  EXPECT_EQ(Contents(kList), (std::vector<int*>{&g_aiListValues[0], &g_aiListValues[1], &g_aiListValues[2]}));
  EXPECT_EQ(kList.Get(kList.GetTailPos()), &g_aiListValues[2]);
  EXPECT_EQ(kList.Get(kList.GetPrevPos(kList.GetTailPos())), &g_aiListValues[1]);

  // Remove searches by value and reports whether it found a node; RemovePos takes a known node and
  // returns its element.
  EXPECT_TRUE(kList.Remove(&g_aiListValues[1]));
  EXPECT_FALSE(kList.Remove(&g_aiListValues[3]));
  EXPECT_EQ(Contents(kList), (std::vector<int*>{&g_aiListValues[0], &g_aiListValues[2]}));
  EXPECT_EQ(kList.RemovePos(kList.GetHeadPos()), &g_aiListValues[0]);
  // This is the last node left, so both ends have to become null.
  EXPECT_EQ(kList.RemovePos(kList.GetTailPos()), &g_aiListValues[2]);
  EXPECT_TRUE(kList.IsEmpty());
  EXPECT_EQ(kList.GetHeadPos(), nullptr);
  EXPECT_EQ(kList.GetTailPos(), nullptr);
}

TEST(NiTPointerList, InsertsBeforeANodeAndTakesTheHead) {
  NiTPointerList<int*> kList;
  // An empty list gives a null element, which cannot be told from a stored null by the result
  // alone.
  EXPECT_EQ(kList.RemoveHead(), nullptr);
  NiTListIterator kLast = kList.InsertBefore(nullptr, &g_aiListValues[3]);  // no position: at the tail
  EXPECT_EQ(kList.GetTailPos(), kLast);
  NiTListIterator kFirst = kList.InsertBefore(kLast, &g_aiListValues[0]);
  EXPECT_EQ(kList.GetHeadPos(), kFirst);
  kList.InsertBefore(kLast, &g_aiListValues[2]);
  // The node after kFirst holds value 2 at this point, so value 1 goes between them and completes
  // the order 0, 1, 2, 3.
  kList.InsertBefore(kList.GetNextPos(kFirst), &g_aiListValues[1]);
  EXPECT_EQ(Contents(kList), (std::vector<int*>{&g_aiListValues[0], &g_aiListValues[1], &g_aiListValues[2],
                                                &g_aiListValues[3]}));
  EXPECT_EQ(kList.GetSize(), 4u);
  EXPECT_EQ(kList.Get(kList.GetPrevPos(kLast)), &g_aiListValues[2]);

  EXPECT_EQ(kList.RemoveHead(), &g_aiListValues[0]);
  // The new head must lose its link to the removed node, or a backward walk would enter a node
  // that is no longer in the list.
  EXPECT_EQ(kList.GetPrevPos(kList.GetHeadPos()), nullptr);
  EXPECT_EQ(kList.GetSize(), 3u);
  kList.RemoveAll();
  EXPECT_EQ(kList.RemoveHead(), nullptr);
}

// Counts without deleting at zero, so stack objects can be checked after the lists are gone.
struct Counted {
  void IncRefCount() { ++m_iCount; }
  void DecRefCount() { --m_iCount; }
  int m_iCount = 0;
};

TEST(NiTPointerList, SmartPointerElementsHoldReferences) {
  Counted kObject;
  {
    NiTPointerList<NiPointer<Counted>> kList;
    kList.AddHead(&kObject);
    kList.AddTail(&kObject);
    EXPECT_EQ(kObject.m_iCount, 2);
    NiPointer<Counted> spTaken = kList.RemovePos(kList.GetHeadPos());
    // One reference is in the remaining node and one in spTaken; removal neither loses nor adds
    // any.
    EXPECT_EQ(kObject.m_iCount, 2);
  }
  EXPECT_EQ(kObject.m_iCount, 0);
}

// A list emptied into a chain of spares and filled again from it reuses
// those nodes in the chain's order, releases and takes references as usual,
// and falls back on the pool once the chain runs out.
TEST(NiTPointerList, SpareNodesServeTheNextFilling) {
  Counted kObject;
  // Head of a singly linked chain through m_pkNext. The list calls take it by reference and move
  // it along.
  NiTListItem* pkSpares = nullptr;
  NiTPointerList<NiPointer<Counted>> kList;
  kList.AddTail(&kObject);
  kList.AddTail(&kObject);
  NiTListItem* pkFirst = kList.GetHeadPos();
  NiTListItem* pkSecond = kList.GetTailPos();
  kList.RemoveAllInto(pkSpares);
  EXPECT_TRUE(kList.IsEmpty());
  EXPECT_EQ(kList.GetTailPos(), nullptr);
  EXPECT_EQ(kObject.m_iCount, 0);
  // Pushed one by one: the last node emptied comes first.
  ASSERT_EQ(pkSpares, pkSecond);
  EXPECT_EQ(pkSpares->m_pkNext, pkFirst);

  // Nodes are taken from the front of the chain, so pkSecond becomes the head and pkFirst follows.
  // The third call finds the chain empty and gets its node from the pool.
  for (int i = 0; i < 3; ++i) kList.AddTail(&kObject, pkSpares);
  EXPECT_EQ(pkSpares, nullptr);
  EXPECT_EQ(kList.GetSize(), 3u);
  EXPECT_EQ(kObject.m_iCount, 3);
  EXPECT_EQ(kList.GetHeadPos(), pkSecond);
  EXPECT_EQ(kList.GetNextPos(pkSecond), pkFirst);
  EXPECT_EQ(kList.GetPrevPos(pkFirst), pkSecond);
  EXPECT_EQ(kList.GetTailPos(), kList.GetNextPos(pkFirst));
  EXPECT_EQ(kList.GetNextPos(kList.GetTailPos()), nullptr);

  kList.RemoveAllInto(pkSpares);
  // Nodes in the chain belong to no list, so the holder has to hand them back; the call also
  // clears the chain head.
  NiTPointerAllocator::Shared().DeallocateChain(pkSpares);
  EXPECT_EQ(pkSpares, nullptr);
  EXPECT_EQ(kObject.m_iCount, 0);
}

TEST(NiTPointerAllocator, ABlockServes2047Nodes) {
  NiTPointerAllocator kPool;
  NiTListItem* pkFirst = kPool.Allocate();
  // The first node of a block links the blocks together, so the first node handed out is the
  // second in memory.
  NiTListItem* pkBlock = pkFirst - 1;  // the block's linking node
  // Counting starts at 2 because node 0 is the link and node 1 is already out; the loop uses up
  // the rest of the block.
  for (uint32_t i = 2; i < NiTPointerAllocator::BLOCK_SIZE; ++i) {
    NiTListItem* pkItem = kPool.Allocate();
    ASSERT_GE(pkItem, pkBlock + 1);
    ASSERT_LT(pkItem, pkBlock + NiTPointerAllocator::BLOCK_SIZE);
  }
  NiTListItem* pkNext = kPool.Allocate();
  // Only the block's range is excluded, since a new block may lie below or above it.
  EXPECT_TRUE(pkNext < pkBlock || pkNext >= pkBlock + NiTPointerAllocator::BLOCK_SIZE);
  EXPECT_EQ(pkNext->m_pkNext, nullptr);
  EXPECT_EQ(pkNext->m_pkPrev, nullptr);

  kPool.Deallocate(pkFirst);
  // The free list is last in, first out.
  EXPECT_EQ(kPool.Allocate(), pkFirst);
}

TEST(NiTPointerAllocator, NewBlocksTakeTheNodesPerBlockSetting) {
  // The setting is static and counts the linking node, so 3 leaves two usable nodes per block.
  NiTPointerAllocator::SetNodesPerBlock(3);
  NiTPointerAllocator kPool;
  NiTListItem* pkFirst = kPool.Allocate();
  NiTListItem* pkSecond = kPool.Allocate();
  EXPECT_EQ(pkSecond, pkFirst + 1);  // nodes 1 and 2 of a three-node block
  NiTListItem* pkThird = kPool.Allocate();
  EXPECT_TRUE(pkThird < pkFirst - 1 || pkThird > pkSecond);
  NiTPointerAllocator::SetNodesPerBlock(1);
  // A block needs its link and at least one usable node, so smaller values are raised to 2.
  EXPECT_EQ(NiTPointerAllocator::GetNodesPerBlock(), 2u);
  // Puts the setting back, since it would otherwise shape blocks allocated by later tests.
  NiTPointerAllocator::SetNodesPerBlock(NiTPointerAllocator::BLOCK_SIZE);
}

TEST(NiTPointerAllocator, ReleasingFreesEveryBlockAndEmptiesTheFreeList) {
  NiTPointerAllocator kPool;
  NiTListItem* pkItem = kPool.Allocate();
  NiTListItem* pkOther = kPool.Allocate();
  EXPECT_EQ(kPool.GetBlockCount(), 1u);
  EXPECT_EQ(kPool.GetNodesInUse(), 2u);
  kPool.Deallocate(pkItem);
  // A node still out keeps every block: it points into one of them.
  EXPECT_FALSE(kPool.ReleaseBlocks());
  EXPECT_EQ(kPool.GetBlockCount(), 1u);
  EXPECT_EQ(pkOther->m_pkNext, nullptr);
  // pkOther has a null m_pkNext, so it already forms a valid chain of one.
  NiTListItem* pkChain = pkOther;
  kPool.DeallocateChain(pkChain);
  EXPECT_EQ(kPool.GetNodesInUse(), 0u);
  EXPECT_TRUE(kPool.ReleaseBlocks());
  EXPECT_EQ(kPool.GetBlockCount(), 0u);
  // If the free list still held nodes after the release, this would return memory from a freed
  // block.
  NiTListItem* pkAgain = kPool.Allocate();  // from a new block
  ASSERT_NE(pkAgain, nullptr);
  EXPECT_EQ(pkAgain->m_pkNext, nullptr);
  EXPECT_EQ(kPool.GetBlockCount(), 1u);
  kPool.Deallocate(pkAgain);
}

TEST(NiTPointerAllocator, ListsOnManyThreadsShareThePool) {
  std::vector<std::thread> kThreads;
  for (int t = 0; t < 8; ++t) {
    kThreads.emplace_back([] {
      NiTPointerList<int*> kList;
      for (int i = 0; i < 5000; ++i) {
        kList.AddTail(&g_aiListValues[i % 4]);
        // Removal follows the add, so the list is never empty here. It happens for i = 0, 3, ...,
        // 4998, which is 1667 times, and 5000 - 1667 leaves 3333.
        if (i % 3 == 0) kList.RemovePos(kList.GetHeadPos());
      }
      EXPECT_EQ(kList.GetSize(), 3333u);
    });
  }
  // A std::thread destroyed while joinable terminates the process.
  for (auto& kThread : kThreads) kThread.join();
}

TEST(NiPointer, ReleasesOnlyWhatItHolds) {
  Counted kA, kB;
  NiPointer<Counted> spFirst(&kA);
  NiPointer<Counted> spSecond(spFirst);
  EXPECT_EQ(kA.m_iCount, 2);
  const NiPointer<Counted>& spSelf = spSecond;
  spSecond = spSelf;
  // Assigns the raw pointer already held; the count must come out unchanged, as with the self copy
  // above.
  spSecond = static_cast<Counted*>(spSecond);
  EXPECT_EQ(kA.m_iCount, 2);
  spSecond = &kB;
  EXPECT_EQ(kA.m_iCount, 1);
  EXPECT_EQ(kB.m_iCount, 1);
  spSecond = nullptr;
  EXPECT_EQ(kB.m_iCount, 0);
  EXPECT_TRUE(spSecond == nullptr);
  EXPECT_EQ(spFirst->m_iCount, 1);
}

TEST(NiPointer, MovesHandTheReferenceOver) {
  Counted kA, kB;
  NiPointer<Counted> spSource(&kA);
  NiPointer<Counted> spTarget(std::move(spSource));
  EXPECT_TRUE(spSource == nullptr);
  EXPECT_EQ(static_cast<Counted*>(spTarget), &kA);
  EXPECT_EQ(kA.m_iCount, 1);

  // Assignment releases what the target held.
  NiPointer<Counted> spOther(&kB);
  spTarget = std::move(spOther);
  EXPECT_TRUE(spOther == nullptr);
  EXPECT_EQ(static_cast<Counted*>(spTarget), &kB);
  EXPECT_EQ(kA.m_iCount, 0);
  EXPECT_EQ(kB.m_iCount, 1);

  // Two pointers to one object: one reference stays.
  NiPointer<Counted> spSecond(spTarget);
  // The target gives up its own reference and takes over the one from spSecond, so 2 becomes 1.
  spTarget = std::move(spSecond);
  EXPECT_EQ(kB.m_iCount, 1);

  NiPointer<Counted>& spAlias = spTarget;
  // Moving a pointer onto itself must not clear it or drop its reference.
  spTarget = std::move(spAlias);
  EXPECT_EQ(static_cast<Counted*>(spTarget), &kB);
  EXPECT_EQ(kB.m_iCount, 1);

  spTarget = NiPointer<Counted>();
  EXPECT_EQ(kB.m_iCount, 0);
}

TEST(NiPointer, VectorGrowthKeepsOneReferenceEach) {
  std::vector<Counted> kObjects(100);
  {
    std::vector<NiPointer<Counted>> kPointers;
    for (Counted& kObject : kObjects) kPointers.emplace_back(&kObject);
    // Asking for more than the capacity forces a reallocation, which relocates the pointers; the
    // counts must still be 1 afterwards.
    kPointers.reserve(kPointers.capacity() * 2);
    for (size_t i = 0; i < kObjects.size(); ++i) {
      EXPECT_EQ(static_cast<Counted*>(kPointers[i]), &kObjects[i]);
      EXPECT_EQ(kObjects[i].m_iCount, 1);
    }
  }
  for (const Counted& kObject : kObjects) EXPECT_EQ(kObject.m_iCount, 0);
}

}  // namespace
