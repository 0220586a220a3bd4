#include "engine/system/NiMemBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(NiMemBlockPool, BlocksPerChunkFollowTheBudget) {
  EXPECT_EQ(NiMemBlockPool(16, 25600).GetBlocksPerChunk(), 255u);
  EXPECT_EQ(NiMemBlockPool(112, 25600).GetBlocksPerChunk(), 228u);
  EXPECT_EQ(NiMemBlockPool(256, 25600).GetBlocksPerChunk(), 100u);
}

TEST(NiMemBlockPool, HandsOutDistinctAlignedBlocksAndReusesFreedOnes) {
  NiMemBlockPool pool(32, 25600);
  std::set<void*> seen;
  std::vector<void*> blocks;
  for (size_t i = 0; i < 2 * pool.GetBlocksPerChunk(); ++i) {
    void* block = pool.Allocate();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    EXPECT_TRUE(seen.insert(block).second);
    blocks.push_back(block);
  }
  EXPECT_EQ(pool.GetChunkCount(), 2u);
  // Both chunks are full: the freed block is found again.
  pool.Deallocate(blocks[7]);
  EXPECT_EQ(pool.Allocate(), blocks[7]);
  for (void* block : blocks) pool.Deallocate(block);
}

TEST(NiMemBlockPool, KeepsOneWhollyFreeChunk) {
  NiMemBlockPool pool(16, 25600);
  std::vector<void*> blocks;
  for (size_t i = 0; i < 3 * pool.GetBlocksPerChunk(); ++i) blocks.push_back(pool.Allocate());
  ASSERT_EQ(pool.GetChunkCount(), 3u);
  // Free the first two chunks' blocks: one of them goes back to the heap.
  for (size_t i = 0; i < 2 * pool.GetBlocksPerChunk(); ++i) pool.Deallocate(blocks[i]);
  EXPECT_EQ(pool.GetChunkCount(), 2u);
  for (size_t i = 2 * pool.GetBlocksPerChunk(); i < blocks.size(); ++i) pool.Deallocate(blocks[i]);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
  // The kept chunk serves again without a new one.
  void* block = pool.Allocate();
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(pool.GetChunkCount(), 1u);
  pool.Deallocate(block);
}

TEST(NiMemBlockPool, IgnoresForeignAndRepeatedReleases) {
  NiMemBlockPool pool(16, 25600);
  void* a = pool.Allocate();
  void* b = pool.Allocate();
  alignas(16) uint8_t foreign[16] = {};
  pool.Deallocate(foreign);
  pool.Deallocate(static_cast<uint8_t*>(a) + 1);  // not a block start
  pool.Deallocate(a);
  pool.Deallocate(b);
  pool.Deallocate(b);  // the chunk is wholly free already
  void* c = pool.Allocate();
  void* d = pool.Allocate();
  EXPECT_NE(c, d);
  pool.Deallocate(c);
  pool.Deallocate(d);
}

// Each thread stamps its blocks while it holds them: a block handed to two
// threads at once shows another thread's stamp.
TEST(NiMemBlockPool, ThreadsNeverShareABlock) {
  NiMemBlockPool pool(32, 25600);
  std::vector<std::thread> threads;
  std::vector<int> clashes(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&pool, &clashes, t] {
      std::vector<uint32_t*> held;
      for (int round = 0; round < 400; ++round) {
        for (int i = 0; i < 50; ++i) {
          auto* block = static_cast<uint32_t*>(pool.Allocate());
          if (block == nullptr) continue;
          block[1] = static_cast<uint32_t>(t);
          held.push_back(block);
        }
        for (uint32_t* block : held) {
          if (block[1] != static_cast<uint32_t>(t)) ++clashes[t];
          pool.Deallocate(block);
        }
        held.clear();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(clashes, std::vector<int>(8, 0));
  // Everything came back: at most the one reserve chunk remains.
  EXPECT_LE(pool.GetChunkCount(), 1u);
}

}  // namespace
