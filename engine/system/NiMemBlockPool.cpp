/*
 * Hands out equal blocks from heap chunks and takes them back, under one spin lock held by the
 * public calls that touch the chunks. Chunks are known by their index in the array, so whatever
 * removes or swaps a chunk must also put the three remembered indices right. A chunk that becomes
 * wholly free is held in reserve for the next allocation, and a second one sends one of the two
 * back to the heap.
 */
#include "engine/system/NiMemBlockPool.h"

#include <algorithm>
#include <cstdlib>

#include "engine/system/NiAllocator.h"

// The free list's links are single bytes, hence the limit: a budget of 25600 gives 100 blocks of
// 256 bytes, but 255 rather than 800 of 32. The budget must cover at least one block.
NiMemBlockPool::NiMemBlockPool(size_t blockSize, size_t chunkBudget)
    : m_blockSize(blockSize), m_blocksPerChunk(std::min<size_t>(chunkBudget / blockSize, 255)) {}

NiMemBlockPool::~NiMemBlockPool() {
  for (Chunk& chunk : m_chunks) std::free(chunk.memory);
}

size_t NiMemBlockPool::GetChunkCount() {
  std::lock_guard<NiSpinLock> guard(m_lock);
  return m_chunks.size();
}

void* NiMemBlockPool::Allocate() {
  std::lock_guard<NiSpinLock> guard(m_lock);
  if (m_allocChunk != NONE && m_chunks[m_allocChunk].freeCount == 0) m_allocChunk = NONE;
  // The reserve is used first and its index cleared at once, because the chunk stops being wholly
  // free with this block.
  if (m_reserveChunk != NONE) {
    m_allocChunk = m_reserveChunk;
    m_reserveChunk = NONE;
  }
  if (m_allocChunk == NONE) m_allocChunk = FindChunkWithFreeBlock();
  if (m_allocChunk == NONE) {
    if (!AddChunk()) return nullptr;
    m_releaseChunk = 0;
    m_allocChunk = static_cast<int>(m_chunks.size()) - 1;
  }
  Chunk& chunk = m_chunks[m_allocChunk];
  uint8_t* block = chunk.memory + chunk.firstFree * m_blockSize;
  // The first byte of a free block holds the index of the next free one; it must be read before
  // the caller gets the block.
  chunk.firstFree = *block;
  --chunk.freeCount;
  return block;
}

void NiMemBlockPool::Deallocate(void* block) {
  std::lock_guard<NiSpinLock> guard(m_lock);
  uint8_t* bytes = static_cast<uint8_t*>(block);
  int found = FindChunk(bytes);
  if (found == NONE) return;
  m_releaseChunk = found;
  Chunk& chunk = m_chunks[found];
  if (chunk.freeCount == m_blocksPerChunk) return;  // released twice
  *bytes = chunk.firstFree;
  // The block goes to the head of the list by its index: offset 96 with 32-byte blocks is block 3.
  chunk.firstFree = static_cast<uint8_t>((bytes - chunk.memory) / m_blockSize);
  ++chunk.freeCount;
  if (chunk.freeCount != m_blocksPerChunk) return;
  // Must run before m_reserveChunk is overwritten, as it needs both free chunks and may change
  // m_releaseChunk.
  if (m_reserveChunk != NONE) GiveBackOneFreeChunk();
  m_reserveChunk = m_releaseChunk;
}

// The release chunk and the reserve chunk are both wholly free: the one that
// sits (or is moved) last in the array goes back to the heap.
void NiMemBlockPool::GiveBackOneFreeChunk() {
  int last = static_cast<int>(m_chunks.size()) - 1;
  if (last == m_releaseChunk) {
    m_releaseChunk = m_reserveChunk;
  } else if (last != m_reserveChunk) {
    std::swap(m_chunks[m_reserveChunk], m_chunks[last]);
  }
  std::free(m_chunks[last].memory);
  m_chunks.pop_back();
  m_allocChunk = m_releaseChunk;
}

bool NiMemBlockPool::Holds(const Chunk& chunk, const uint8_t* block) const {
  // The multiplication gives the end of the chunk; the remainder test below then turns away
  // pointers into the middle of a block.
  if (block < chunk.memory || block >= chunk.memory + m_blocksPerChunk * m_blockSize) return false;
  return (block - chunk.memory) % m_blockSize == 0;
}

// Searches outward from the chunk of the last release, lower side first.
int NiMemBlockPool::FindChunk(const uint8_t* block) const {
  int count = static_cast<int>(m_chunks.size());
  // With no chunks yet the search starts at 0, fails both bounds and ends with NONE.
  int down = m_releaseChunk == NONE ? 0 : m_releaseChunk;
  int up = down + 1;
  while (down >= 0 || up < count) {
    if (down >= 0) {
      if (down < count && Holds(m_chunks[down], block)) return down;
      --down;
    }
    if (up < count) {
      if (Holds(m_chunks[up], block)) return up;
      ++up;
    }
  }
  return NONE;
}

int NiMemBlockPool::FindChunkWithFreeBlock() const {
  for (size_t i = 0; i < m_chunks.size(); ++i) {
    if (m_chunks[i].freeCount != 0) return static_cast<int>(i);
  }
  return NONE;
}

bool NiMemBlockPool::AddChunk() {
  void* memory = std::aligned_alloc(NI_MEM_DEFAULT_ALIGNMENT, m_blocksPerChunk * m_blockSize);
  if (memory == nullptr) return false;
  Chunk chunk{static_cast<uint8_t*>(memory), 0, static_cast<uint8_t>(m_blocksPerChunk)};
  // Each block links to its neighbour. The last link is one past the end, but it isn't followed,
  // since freeCount has reached 0 by then.
  for (size_t i = 0; i < m_blocksPerChunk; ++i) chunk.memory[i * m_blockSize] = static_cast<uint8_t>(i + 1);
  m_chunks.push_back(chunk);
  return true;
}
