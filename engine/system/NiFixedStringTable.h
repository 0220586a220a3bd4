#pragma once
// The process-wide table of shared strings. Each entry is one block: a
// reference count, the text length, the bucket index and the text. A handle
// is the address of the text; equal texts share one entry. The table holds
// one reference of its own, so an entry whose count falls to 1 is removed.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/system/NiTArray.h"

class NiFixedStringTable {
 public:
  using Handle = const char*;
  static constexpr uint32_t BUCKET_COUNT = 513;

  // Created by the engine core's start-up, destroyed by its shut-down.
  static void Create();
  static void Destroy();
  static bool Exists() { return ms_pkTable != nullptr; }

  // The handle of the text with one more reference, creating the entry when
  // absent; null for a null text or when no entry can be allocated.
  static Handle AddString(const char* pcText);
  // The handle of an equal text without taking a reference, or null.
  static Handle Find(const char* pcText, uint32_t uiLength);
  // Frees the entry when only the table's reference remains.
  static void RemoveString(Handle hString, uint16_t usBucket);

  // Both do nothing for the null handle.
  static void IncRefCount(Handle hString);
  // Drops a reference; removes the entry when the table's is the last.
  static void DecRefCount(Handle hString);
  static int32_t GetRefCount(Handle hString);
  static uint16_t GetLength(Handle hString);

  static uint32_t HashBucket(const char* pcText);
  static uint32_t GetBucketSize(uint32_t uiBucket);
  static uint32_t GetMaxBucketSize();
  static uint32_t GetEntryCount();
  static uint32_t GetCollisionCount();

 private:
  struct EntryHeader {
    std::atomic<int32_t> m_iRefCount;
    uint16_t m_usLength;
    uint16_t m_usBucket;
  };
  static_assert(sizeof(EntryHeader) == 8, "the text follows an 8-byte header");

  NiFixedStringTable();
  ~NiFixedStringTable();

  static EntryHeader* Header(Handle hString);
  Handle FindInBucket(uint32_t uiBucket, uint32_t uiHash, const char* pcText, uint32_t uiLength) const;
  Handle CreateEntry(uint32_t uiBucket, uint32_t uiHash, const char* pcText, uint32_t uiLength);

  NiTPrimitiveArray<Handle> m_akBuckets[BUCKET_COUNT];
  // Each slot's full text hash beside the bucket: a lookup compares texts
  // only where the hashes agree, and touches no other entry's memory. A
  // freed slot keeps its stale hash; the empty slot decides.
  std::vector<uint32_t> m_akHashes[BUCKET_COUNT];
  mutable std::recursive_mutex m_kLock;

  static NiFixedStringTable* ms_pkTable;
  static uint32_t ms_uiEntries;
  static uint32_t ms_uiCollisions;
};
