#pragma once
// One memory block of a scene file from which several objects carve their
// arrays. The block lives as long as arrays taken from it are in use: the
// release of the last one frees the block and the group.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiBlockGroup : public NiMemObject {
 public:
  // Takes a block of the given size from the engine heap (none for 0).
  explicit NiBlockGroup(uint32_t uiSize);
  ~NiBlockGroup();
  NiBlockGroup(const NiBlockGroup&) = delete;
  NiBlockGroup& operator=(const NiBlockGroup&) = delete;

  // The next uiBytes of the block, or null when they would run past its end.
  void* TakeArray(uint32_t uiBytes);
  // Gives back one array taken from this group; the last release deletes the
  // group.
  void ReleaseArray();

  // False when a block of a non-zero size could not be had.
  bool HasBlock() const { return m_uiSize == 0 || m_pcBlock != nullptr; }
  uint32_t GetSize() const { return m_uiSize; }
  // Recomputed by a saving stream from the objects that use the group.
  void SetSize(uint32_t uiSize) { m_uiSize = uiSize; }
  const char* GetBlock() const { return m_pcBlock; }
  const char* GetCursor() const { return m_pcCursor; }
  uint32_t GetUseCount() const { return m_uiUseCount; }

 private:
  uint32_t m_uiSize;
  char* m_pcBlock;
  char* m_pcCursor;
  uint32_t m_uiUseCount = 0;
  // Bytes of the block actually allocated; the size may change on save.
  uint32_t m_uiCapacity;
};
