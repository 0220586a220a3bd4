/*
 * Tests the engine's allocation functions on top of NiStandardAllocator, which serves small blocks
 * from pools by size and larger ones from the heap. Tests reach it through the NiMem functions,
 * through new and delete on NiMemObject types, and once directly. The fixture provides started
 * engine memory; the last test goes without it to show that allocation is then refused.
 */
#include "engine/system/NiStandardAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "engine/system/NiMemBlockPool.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiMemory.h"
#include "engine/system/tests/EngineMemoryTest.h"

namespace {

class StandardAllocator : public EngineMemoryTest {
 protected:
  // A pool's chunk count shows whether requests of a given size went to it, which the block
  // pointers alone do not reveal.
  static size_t Chunks(size_t size) { return NiStandardAllocator::GetPool(size)->GetChunkCount(); }
};

bool IsAligned(const void* block, size_t alignment) {
  return reinterpret_cast<uintptr_t>(block) % alignment == 0;
}

// The payload equals the largest pooled size, so a header added to a single object would push it
// out of the pool.
struct Object256 : NiMemObject {
  uint8_t bytes[256];
};

TEST_F(StandardAllocator, EveryBlockKeepsTheDefaultAlignment) {
  // The sizes run from zero across the pool limit into the heap, so both sources of memory are
  // checked for alignment.
  for (size_t size : {0, 1, 7, 16, 100, 240, 241, 1000, 70000}) {
    void* block = NiMemAlloc(size);
    ASSERT_NE(block, nullptr) << size;
    EXPECT_TRUE(IsAligned(block, 16)) << size;
    NiMemFree(block);
  }
  Object256* object = new Object256;
  Object256* array = new Object256[3];
  EXPECT_TRUE(IsAligned(object, 16));
  EXPECT_TRUE(IsAligned(array, 16));
  delete object;
  delete[] array;
  void* aligned = NiMemAlignedAlloc(100, 64);
  EXPECT_TRUE(IsAligned(aligned, 64));
  NiMemAlignedFree(aligned);
}

TEST_F(StandardAllocator, HeaderDecidesBetweenPoolAndHeap) {
  // The header is subtracted so that header and payload together make exactly 256 bytes, which
  // still fits the pool. One byte more goes to the heap.
  void* pooled = NiMemAlloc(256 - NiStandardAllocator::HEADER_SIZE);
  EXPECT_EQ(Chunks(256), 1u);
  void* heap = NiMemAlloc(257 - NiStandardAllocator::HEADER_SIZE);
  EXPECT_EQ(Chunks(256), 1u);
  NiMemFree(pooled);
  NiMemFree(heap);
}

TEST_F(StandardAllocator, SizedObjectsNeedNoHeaderButArraysDo) {
  // Deleting a single object passes its size back, so no header is needed to find the pool, and
  // all 256 bytes can be payload.
  Object256* object = new Object256;
  EXPECT_EQ(Chunks(256), 1u);
  delete object;
  struct Byte : NiMemObject {
    uint8_t value;
  };
  Byte* bytes = new Byte[256];  // 256 bytes plus the header: the heap
  EXPECT_EQ(Chunks(240), 0u);
  delete[] bytes;
}

TEST_F(StandardAllocator, SizeZeroGivesDistinctBlocks) {
  void* a = NiMemAlloc(0);
  void* b = NiMemAlloc(0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  NiMemFree(a);
  NiMemFree(b);
}

TEST_F(StandardAllocator, RefusesSizesThatWouldWrap) {
  // Adding a header or rounding up would wrap sizes this close to SIZE_MAX into tiny ones, and the
  // caller would get a block far too small.
  size_t size = SIZE_MAX - 4;
  size_t alignment = NI_MEM_DEFAULT_ALIGNMENT;
  EXPECT_EQ(m_allocator.Allocate(size, alignment, NI_MEM_ALLOC, false, nullptr, -1, nullptr), nullptr);
  EXPECT_EQ(NiMemAlloc(SIZE_MAX), nullptr);
  EXPECT_EQ(NiMemAlignedAlloc(SIZE_MAX, 16), nullptr);
  // Operator new reports failure by throwing, whereas the NiMem functions return null.
  EXPECT_THROW(NiMemObject::operator new[](SIZE_MAX - 1), std::bad_alloc);

  char* block = static_cast<char*>(NiMemAlloc(10));
  std::strcpy(block, "kept");
  // A failed reallocation leaves the old block intact and still owned by the caller, who frees it
  // below.
  EXPECT_EQ(NiMemRealloc(block, SIZE_MAX - 1), nullptr);
  EXPECT_STREQ(block, "kept");
  NiMemFree(block);
}

TEST_F(StandardAllocator, ReallocationKeepsOrMovesThePayload) {
  char* block = static_cast<char*>(NiMemAlloc(100));
  std::memset(block, 'a', 100);
  // Shrinking to 60 and going back to 100 stay within the original block, so the pointer must not
  // change.
  EXPECT_EQ(NiMemRealloc(block, 60), block);
  EXPECT_EQ(NiMemRealloc(block, 100), block);

  char* grown = static_cast<char*>(NiMemRealloc(block, 4000));  // pool to heap
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown[0], 'a');
  EXPECT_EQ(grown[99], 'a');
  std::memset(grown + 100, 'b', 3900);
  char* larger = static_cast<char*>(NiMemRealloc(grown, 9000));  // heap to heap
  ASSERT_NE(larger, nullptr);
  EXPECT_EQ(larger[99], 'a');
  EXPECT_EQ(larger[3999], 'b');
  // Resizing to 0 answers null and ends the life of the block, so it is not freed again.
  EXPECT_EQ(NiMemRealloc(larger, 0), nullptr);

  char* aligned = static_cast<char*>(NiMemAlignedAlloc(32, 32));
  // The literal has 31 characters, so the 32 bytes copied include the terminator, and the moved
  // block can be compared as a string.
  std::memcpy(aligned, "0123456789abcdef0123456789abcde", 32);
  char* moved = static_cast<char*>(NiMemAlignedRealloc(aligned, 5000, 64));
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(IsAligned(moved, 64));
  EXPECT_STREQ(moved, "0123456789abcdef0123456789abcde");
  NiMemAlignedFree(moved);
}

TEST_F(StandardAllocator, StrDupCopiesTheText) {
  EXPECT_EQ(NiMemStrDup(nullptr), nullptr);
  char* copy = NiMemStrDup("engine");
  EXPECT_STREQ(copy, "engine");
  NiMemFree(copy);
}

// A plain TEST, because the fixture would start the memory. It also depends on earlier tests
// having shut it down again.
TEST(EngineMemory, IsRefusedOutsideStartUp) {
  ASSERT_FALSE(NiMemoryIsStarted());
  EXPECT_EQ(NiMemAlloc(10), nullptr);
  EXPECT_THROW(new Object256, std::bad_alloc);
  NiMemFree(nullptr);
}

}  // namespace
