#pragma once
// A pool of equal small blocks carved from chunks of about 25600 bytes. Free
// blocks of a chunk form a list threaded through their first byte, so a
// chunk holds at most 255 blocks. At most one wholly free chunk is kept.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/system/NiSpinLock.h"

class NiMemBlockPool {
 public:
  // The block size must be a multiple of the default engine alignment.
  NiMemBlockPool(size_t blockSize, size_t chunkBudget);
  ~NiMemBlockPool();
  NiMemBlockPool(const NiMemBlockPool&) = delete;
  NiMemBlockPool& operator=(const NiMemBlockPool&) = delete;

  // Null when no chunk memory can be had.
  void* Allocate();
  // A block that no chunk of this pool holds, or that is already free, is
  // ignored rather than corrupting the free lists.
  void Deallocate(void* block);

  size_t GetBlockSize() const { return m_blockSize; }
  size_t GetBlocksPerChunk() const { return m_blocksPerChunk; }
  size_t GetChunkCount();

 private:
  struct Chunk {
    uint8_t* memory;
    uint8_t firstFree;
    uint8_t freeCount;
  };
  static constexpr int NONE = -1;

  bool Holds(const Chunk& chunk, const uint8_t* block) const;
  int FindChunk(const uint8_t* block) const;
  int FindChunkWithFreeBlock() const;
  bool AddChunk();
  void GiveBackOneFreeChunk();

  size_t m_blockSize;
  size_t m_blocksPerChunk;
  std::vector<Chunk> m_chunks;
  // Indices into m_chunks: where allocation and release last happened, and
  // the wholly free chunk kept in reserve.
  int m_allocChunk = NONE;
  int m_releaseChunk = NONE;
  int m_reserveChunk = NONE;
  NiSpinLock m_lock;
};
